/* Runs a command on this program's console as a user at a "chcp 1251"
   console would: sets the console's output code page to 1251, runs the
   command line given (the console inherited), and prints the code page
   before and after as "code page before: N, after: M". Exits with the
   command's status, or 2 where there is no console or it cannot run. */
#include <stdio.h>
#include <string.h>
#include <wchar.h>
#include <windows.h>

int main(void)
{
    if (!SetConsoleOutputCP(1251))
        return 2;
    const UINT before = GetConsoleOutputCP();
    /* The command line after this program's own name. */
    const wchar_t *line = GetCommandLineW();
    int quoted = 0;
    for (; *line && (quoted || (*line != L' ' && *line != L'\t')); ++line)
        if (*line == L'"')
            quoted = !quoted;
    while (*line == L' ' || *line == L'\t')
        ++line;
    wchar_t command[32768];
    wcsncpy(command, line, 32767);
    command[32767] = 0;
    STARTUPINFOW startup;
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(NULL, command, NULL, NULL, TRUE, 0, NULL, NULL, &startup, &process))
        return 2;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 2;
    GetExitCodeProcess(process.hProcess, &status);
    printf("code page before: %u, after: %u\n", before, GetConsoleOutputCP());
    return (int)status;
}
