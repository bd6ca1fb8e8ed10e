/* The installer's PATH step, as a program of its own: NSIS strings end at
   1 024 characters, and a system PATH is often longer. Reads and writes the
   system's Path value whatever its length, keeps its type (REG_EXPAND_SZ
   or REG_SZ) and every other entry as it is, and announces the change.

     kaltrin-path add FOLDER      adds FOLDER at the end, unless it is there
     kaltrin-path remove FOLDER   takes away the last entry that is FOLDER

   Exit status: 0 changed, 1 nothing to change (already there, or not
   there), 2 failed (nothing written). A line on standard output says which. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <windows.h>

static const wchar_t EnvironmentKey[] = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";

/* The value and its type, or NULL where it cannot be read (a missing value
   reads as empty). */
static wchar_t *ReadPath(HKEY key, DWORD *type)
{
    for (;;) {
        DWORD bytes = 0;
        LONG status = RegQueryValueExW(key, L"Path", NULL, type, NULL, &bytes);
        if (status == ERROR_FILE_NOT_FOUND) {
            *type = REG_EXPAND_SZ;
            return calloc(1, sizeof(wchar_t));
        }
        if (status != ERROR_SUCCESS || (*type != REG_SZ && *type != REG_EXPAND_SZ))
            return NULL;
        /* Room for a terminator the value may lack. */
        wchar_t *text = calloc(bytes / sizeof(wchar_t) + 2, sizeof(wchar_t));
        if (!text)
            return NULL;
        DWORD got = bytes;
        status = RegQueryValueExW(key, L"Path", NULL, type, (BYTE *)text, &got);
        if (status == ERROR_MORE_DATA) {
            free(text); /* it grew in between: again */
            continue;
        }
        if (status != ERROR_SUCCESS) {
            free(text);
            return NULL;
        }
        text[got / sizeof(wchar_t)] = 0;
        return text;
    }
}

/* Whether the entry [from, to) names `folder`: letter case and a final
   backslash aside, as Windows finds programs. */
static int Names(const wchar_t *from, const wchar_t *to, const wchar_t *folder)
{
    size_t length = (size_t)(to - from), wanted = wcslen(folder);
    while (length > 0 && from[length - 1] == L'\\')
        --length;
    while (wanted > 0 && folder[wanted - 1] == L'\\')
        --wanted;
    return length == wanted && length > 0 && _wcsnicmp(from, folder, length) == 0;
}

/* The last entry of `path` that names `folder`, as [*from, *to), if any. */
static int FindEntry(const wchar_t *path, const wchar_t *folder, const wchar_t **from, const wchar_t **to)
{
    int found = 0;
    for (const wchar_t *start = path;;) {
        const wchar_t *end = wcschr(start, L';');
        if (!end)
            end = start + wcslen(start);
        if (Names(start, end, folder)) {
            *from = start;
            *to = end;
            found = 1;
        }
        if (!*end)
            return found;
        start = end + 1;
    }
}

static int Write(HKEY key, DWORD type, const wchar_t *path)
{
    const DWORD bytes = (DWORD)((wcslen(path) + 1) * sizeof(wchar_t));
    if (RegSetValueExW(key, L"Path", 0, type, (const BYTE *)path, bytes) != ERROR_SUCCESS)
        return 0;
    DWORD_PTR result;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, (LPARAM)L"Environment", SMTO_ABORTIFHUNG, 5000, &result);
    return 1;
}

static int Add(HKEY key, DWORD type, const wchar_t *path, const wchar_t *folder)
{
    const wchar_t *from, *to;
    if (FindEntry(path, folder, &from, &to)) {
        printf("already in PATH\n");
        return 1;
    }
    const size_t length = wcslen(path);
    wchar_t *changed = calloc(length + wcslen(folder) + 2, sizeof(wchar_t));
    if (!changed)
        return 2;
    wcscpy(changed, path);
    if (length > 0 && path[length - 1] != L';')
        wcscat(changed, L";");
    wcscat(changed, folder);
    const int written = Write(key, type, changed);
    free(changed);
    printf(written ? "added to PATH\n" : "PATH could not be written\n");
    return written ? 0 : 2;
}

static int Remove(HKEY key, DWORD type, const wchar_t *path, const wchar_t *folder)
{
    const wchar_t *from, *to;
    if (!FindEntry(path, folder, &from, &to)) {
        printf("not in PATH\n");
        return 1;
    }
    /* The entry and one separator next to it: the one before it, or for
       the first entry the one after it. */
    if (from > path)
        --from;
    else if (*to == L';')
        ++to;
    wchar_t *changed = calloc(wcslen(path) + 1, sizeof(wchar_t));
    if (!changed)
        return 2;
    wcsncpy(changed, path, (size_t)(from - path));
    wcscat(changed, to);
    const int written = Write(key, type, changed);
    free(changed);
    printf(written ? "removed from PATH\n" : "PATH could not be written\n");
    return written ? 0 : 2;
}

int main(void)
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 3 || (wcscmp(arguments[1], L"add") != 0 && wcscmp(arguments[1], L"remove") != 0) ||
        !arguments[2][0] || wcschr(arguments[2], L';')) {
        printf("usage: kaltrin-path add|remove FOLDER\n");
        return 2;
    }
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, EnvironmentKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key) != ERROR_SUCCESS) {
        printf("the environment's registry key could not be opened\n");
        return 2;
    }
    DWORD type = REG_EXPAND_SZ;
    wchar_t *path = ReadPath(key, &type);
    int status = 2;
    if (!path)
        printf("PATH could not be read\n");
    else
        status = wcscmp(arguments[1], L"add") == 0 ? Add(key, type, path, arguments[2])
                                                   : Remove(key, type, path, arguments[2]);
    free(path);
    RegCloseKey(key);
    LocalFree(arguments);
    return status;
}
