/* Frees the library while a thread that called it still lives, then lets
   the thread end: the thread must end (a library that keeps per-thread
   objects with destructors leaves it hanging in its exit). Exits 0 when the
   thread ended, 1 when it did not within the wait, 2 on a setup failure. */
#include <stdio.h>
#include <windows.h>

#include "Kaltrin_Library_2.h"

/* The function's type from the library's header; it is looked up by name. */
typedef __typeof__(GetResistNominal) *GetResistNominalFn;

static GetResistNominalFn get;
static HANDLE called, mayEnd;

static DWORD WINAPI Caller(LPVOID unused)
{
    (void)unused;
    BandName none = {0, {0}}, result = {0, {0}};
    get(&none, &none, &none, &none, &none, &none, 1, 0, 0, &result, 255);
    SetEvent(called);
    WaitForSingleObject(mayEnd, INFINITE);
    return result.length > 0 ? 0 : 3;
}

int main(void)
{
    HMODULE library = LoadLibraryA("Kaltrin_Library_2");
    if (!library)
        return 2;
    get = (GetResistNominalFn)(void (*)(void))GetProcAddress(library, "GetResistNominal");
    called = CreateEventA(NULL, TRUE, FALSE, NULL);
    mayEnd = CreateEventA(NULL, TRUE, FALSE, NULL);
    if (!get || !called || !mayEnd)
        return 2;
    HANDLE thread = CreateThread(NULL, 0, Caller, NULL, 0, NULL);
    if (!thread || WaitForSingleObject(called, 10000) != WAIT_OBJECT_0)
        return 2;
    FreeLibrary(library);
    SetEvent(mayEnd);
    if (WaitForSingleObject(thread, 20000) != WAIT_OBJECT_0) {
        fprintf(stderr, "the calling thread did not end after the library was freed\n");
        return 1;
    }
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    printf("the calling thread ended (%lu)\n", (unsigned long)code);
    return code == 0 ? 0 : 1;
}
