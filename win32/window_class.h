// The program's own window classes (the forms, their panels and links):
// registered with the arrow cursor and the button-face background.
#pragma once

#include <windows.h>

// Registers the class, with the icon where one is given.
void RegisterWindowClass(HINSTANCE instance, const wchar_t *name, WNDPROC procedure, HICON icon = nullptr);
