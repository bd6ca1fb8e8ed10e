// The forms' places and sizes are given at 96 DPI: a window is laid out for
// the DPI of the screen it is on, and again when Windows moves it to a
// screen of another DPI (WM_DPICHANGED). Windows 7 and 8 have one DPI for
// all screens; there the system's is used.
#pragma once

#include <windows.h>

inline int Scaled(int pixels, UINT dpi)
{
    return MulDiv(pixels, int(dpi), 96);
}

// The DPI of the screen the window is on.
UINT WindowDpi(HWND window);
// The DPI windows are made for before they are on a screen.
UINT SystemDpi();

// A copy of the bitmap scaled from 96 DPI to `dpi`, which the caller
// deletes; nullptr where it cannot be made.
HBITMAP ScaledBitmap(HBITMAP bitmap, UINT dpi);

// Draws the bitmap at the top-left of `dc`, scaled from 96 DPI to `dpi`.
void DrawScaled(HDC dc, HBITMAP bitmap, UINT dpi);

// Sizes a top-level window so that its client area is `width`×`height`
// pixels at 96 DPI, scaled to `dpi`, its frame drawn at that DPI too.
void SizeForClient(HWND window, int width, int height, UINT dpi);
