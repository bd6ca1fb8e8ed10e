// The screens' DPI, from Windows' per-monitor functions where it has them.
#include "dpi_scaling.h"

namespace {

template <typename Function>
Function FromUser32(const char *name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

} // namespace

UINT SystemDpi()
{
    HDC screen = GetDC(nullptr);
    const UINT dpi = UINT(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    return dpi;
}

UINT WindowDpi(HWND window)
{
    // Windows 10 1607 and later.
    static const auto forWindow = FromUser32<UINT(WINAPI *)(HWND)>("GetDpiForWindow");
    const UINT dpi = forWindow ? forWindow(window) : 0;
    return dpi ? dpi : SystemDpi();
}

void DrawScaled(HDC dc, HBITMAP bitmap, UINT dpi)
{
    BITMAP size{};
    GetObjectW(bitmap, sizeof size, &size);
    HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(source, bitmap);
    if (dpi == 96) {
        BitBlt(dc, 0, 0, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, 0, 0, Scaled(size.bmWidth, dpi), Scaled(size.bmHeight, dpi), source, 0, 0, size.bmWidth,
                   size.bmHeight, SRCCOPY);
    }
    SelectObject(source, old);
    DeleteDC(source);
}

HBITMAP ScaledBitmap(HBITMAP bitmap, UINT dpi)
{
    BITMAP size{};
    if (!GetObjectW(bitmap, sizeof size, &size))
        return nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP scaled = CreateCompatibleBitmap(screen, Scaled(size.bmWidth, dpi), Scaled(size.bmHeight, dpi));
    if (scaled) {
        HDC dc = CreateCompatibleDC(screen);
        const HGDIOBJ old = SelectObject(dc, scaled);
        DrawScaled(dc, bitmap, dpi);
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    ReleaseDC(nullptr, screen);
    return scaled;
}

void SizeForClient(HWND window, int width, int height, UINT dpi)
{
    static const auto adjustForDpi =
        FromUser32<BOOL(WINAPI *)(LPRECT, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    const DWORD style = DWORD(GetWindowLongPtrW(window, GWL_STYLE));
    const DWORD exStyle = DWORD(GetWindowLongPtrW(window, GWL_EXSTYLE));
    RECT frame{0, 0, Scaled(width, dpi), Scaled(height, dpi)};
    const BOOL menu = GetMenu(window) != nullptr;
    if (!adjustForDpi || !adjustForDpi(&frame, style, menu, exStyle, dpi))
        AdjustWindowRectEx(&frame, style, menu, exStyle);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
