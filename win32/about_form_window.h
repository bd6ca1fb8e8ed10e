// The About dialog, AboutForm, as Win32 draws it: made from the form's
// table (form/about_form.h) at its first showing, shown modally over the
// main window, its links lit under the mouse by the shared rule and opened
// with the shell, from the mouse or the keyboard.
#pragma once

#include <windows.h>

#include <string_view>

// Makes the dialog, hidden, owned by `owner` (the main window). Returns
// nullptr where Windows refuses the window.
HWND CreateAboutForm(HINSTANCE instance, HWND owner);

// Shows the dialog modally: the owner is blocked until the dialog is closed
// (its close box, its system menu or Alt+F4; Escape and Enter do nothing),
// which hides it and ends the showing with OK (1), the value returned. The
// first showing is centred over the owner, later ones come back where the
// dialog was left.
int ShowAboutModal(HWND about);

// The control the dialog's table names (made at the first showing), or
// nullptr.
HWND AboutFormControl(HWND about, std::string_view name);

// The program's About dialog, made by the program entry; the main window's
// "О программе" shows it.
extern HWND AboutForm;
