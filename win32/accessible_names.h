// Names for Windows' accessibility (MSAA, and UI Automation, which reads
// Win32 controls through it): a control that no caption names by its place
// among its siblings gets its name, and where given its role and
// description, through Windows' annotation service (IAccPropServices).
#pragma once

#include <windows.h>

#include <string>

struct Annotation {
    std::wstring name;
    long role = 0; // a ROLE_SYSTEM_ value, or 0 to keep the control's own
    std::wstring description = {};
};

// Annotates the window's client object. Returns false where the system
// offers no annotation service (a screen reader then reads what the
// control itself gives).
bool Annotate(HWND window, const Annotation &annotation);

// Drops a window's annotations, when it is destroyed.
void ClearAnnotation(HWND window);
