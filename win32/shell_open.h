// The shell's open action for the windows' commands and links: the target
// (a full path, a mail or web address) opened with the program associated
// with it, through ShellExecuteExW. A failure is shown in the error box.
#pragma once

#include <windows.h>

#include <string>

// Opens `target`; where the shell cannot, the error box says
// "Не удалось открыть «target»: <Windows' reason>".
void OpenWithShell(HWND owner, const std::wstring &target);

// What asks the shell: 0 when the target opened, else Windows' error code.
// A test may put another in its place.
extern DWORD (*ShellOpen)(HWND owner, const std::wstring &target);

// Windows' text for an error code, without its trailing full stops, spaces
// and line breaks.
std::wstring WindowsReason(DWORD error);
