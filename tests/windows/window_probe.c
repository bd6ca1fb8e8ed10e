/* Reads the Kaltrin window of another process as a screen reader would
   reach it: "result" prints the result box's text (UTF-8), "selectors" how
   many of the colour selectors are enabled, "errorbox" the message of the
   error box that is up. Exits 1 where the window is not there. */
#include <windows.h>

#include <stdio.h>
#include <string.h>

static HWND memo;
static int enabledSelectors;

static void PrintText(HWND window)
{
    wchar_t text[512];
    char utf8[1536];
    const int length = (int)SendMessageW(window, WM_GETTEXT, 512, (LPARAM)text);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, utf8, sizeof utf8 - 1, NULL, NULL);
    utf8[bytes] = 0;
    printf("%s\n", utf8);
}

/* The message box's own text is the static control with the id 0xFFFF. */
static BOOL CALLBACK Message(HWND child, LPARAM unused)
{
    (void)unused;
    if (GetDlgCtrlID(child) == 0xFFFF)
        PrintText(child);
    return TRUE;
}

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
    if (argc == 2 && strcmp(argv[1], "errorbox") == 0) {
        HWND box = FindWindowW(L"#32770", L"Kaltrin");
        if (!box)
            return 1;
        EnumChildWindows(box, Message, 0);
        return 0;
    }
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
    PrintText(memo);
    return 0;
}
