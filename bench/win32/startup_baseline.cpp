// The floor for Kaltrin.exe's start-up: an empty window of its client size
// with one menu, painted once, then ended.
#include "paint_and_quit.h"

namespace {
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}
} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = Procedure;
    type.hInstance = instance;
    type.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    type.lpszClassName = L"EmptyWindow";
    RegisterClassExW(&type);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, 632, 341};
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    HMENU menu = CreateMenu();
    AppendMenuW(menu, MF_STRING, 1, L"Menu");
    HWND window = CreateWindowExW(0, L"EmptyWindow", L"Empty", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, menu, instance, nullptr);
    return window ? PaintAndQuit(window) : 1;
}
