/* Reads the Kaltrin window of another process as a screen reader would
   reach it: "result" prints the result box's text (UTF-8), "selectors" how
   many of the colour selectors are enabled. Exits 1 where the window is
   not there. */
#include <windows.h>

#include <stdio.h>
#include <string.h>

static HWND memo;
static int enabledSelectors;

static BOOL CALLBACK Look(HWND child, LPARAM unused)
{
    wchar_t name[32];
    (void)unused;
    GetClassNameW(child, name, 32);
    if (lstrcmpiW(name, L"Edit") == 0 && (GetWindowLongW(child, GWL_STYLE) & ES_MULTILINE))
        memo = child;
    if (lstrcmpiW(name, L"ComboBox") == 0 && IsWindowEnabled(child))
        ++enabledSelectors;
    return TRUE;
}

int main(int argc, char **argv)
{
    HWND form = FindWindowW(L"KaltrinForm1", L"Kaltrin");
    if (!form || argc < 2)
        return 1;
    EnumChildWindows(form, Look, 0);
    if (strcmp(argv[1], "selectors") == 0) {
        printf("%d\n", enabledSelectors);
        return 0;
    }
    if (!memo)
        return 1;
    wchar_t text[512];
    char utf8[1536];
    const int length = (int)SendMessageW(memo, WM_GETTEXT, 512, (LPARAM)text);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, utf8, sizeof utf8 - 1, NULL, NULL);
    utf8[bytes] = 0;
    printf("%s\n", utf8);
    return 0;
}
