// The shell's open action, with its failure reported.
#include "shell_open.h"

#include "error_box.h"

#include <shellapi.h>

namespace {

DWORD ShellExecuteOpen(HWND owner, const std::wstring &target)
{
    SHELLEXECUTEINFOW run{};
    run.cbSize = sizeof run;
    // Windows' own box stays away: the failure is ours to show.
    run.fMask = SEE_MASK_FLAG_NO_UI;
    run.hwnd = owner;
    run.lpFile = target.c_str();
    run.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&run) ? 0 : GetLastError();
}

} // namespace

DWORD (*ShellOpen)(HWND owner, const std::wstring &target) = ShellExecuteOpen;

std::wstring WindowsReason(DWORD error)
{
    wchar_t *reason = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   error, 0, reinterpret_cast<wchar_t *>(&reason), 0, nullptr);
    std::wstring why = reason ? reason : L"";
    LocalFree(reason);
    while (!why.empty() && (why.back() == L'.' || why.back() == L' ' || why.back() == L'\r' || why.back() == L'\n'))
        why.pop_back();
    if (why.empty())
        why = L"ошибка " + std::to_wstring(error);
    return why;
}

void OpenWithShell(HWND owner, const std::wstring &target)
{
    if (const DWORD error = ShellOpen(owner, target))
        ShowErrorBox(owner, L"Не удалось открыть «" + target + L"»: " + WindowsReason(error));
}
