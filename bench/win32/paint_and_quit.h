// Runs a thread's messages until none is left waiting, that is until the
// window shown and every control in it have painted, then ends: the
// start-up benchmark's programs stop at their first painted window.
#pragma once

#include <windows.h>

inline int PaintAndQuit(HWND window)
{
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyWindow(window);
    return 0;
}
