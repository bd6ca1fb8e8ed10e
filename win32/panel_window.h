// The forms' panels in Win32: a window class that draws a raised one-pixel
// bevel (or, with PanelInset, a lowered one inside it) and hands what its
// controls tell, and the mouse moving over its own free area, to the form
// it belongs to.
#pragma once

#include <windows.h>

inline constexpr wchar_t PanelClass[] = L"KaltrinPanel";
// A panel style: a lowered inner bevel inside the raised outer one.
inline constexpr DWORD PanelInset = 0x0001;
// Sent to the form when the mouse moves over a panel's free area; lParam is
// the panel.
inline constexpr UINT PanelMouseMove = WM_APP + 1;

// Registers the class, once per program.
void RegisterPanelClass(HINSTANCE instance);
