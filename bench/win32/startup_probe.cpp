// Kaltrin.exe's start-up for the benchmark: the same window, made and
// painted once, then ended.
#include "paint_and_quit.h"

#include "form1_window.h"

#include <commctrl.h>
#include <objbase.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    HWND form = CreateForm1(instance);
    return form ? PaintAndQuit(form) : 1;
}
