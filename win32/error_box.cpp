// The windows' one error box.
#include "error_box.h"

#include "win32_text.h"

#include "band_pictures.h"

#include <exception>

namespace {

void DefaultErrorBox(HWND owner, const std::wstring &message)
{
    MessageBoxW(owner, kaltrin_form::ErrorBoxText(std::wstring_view(message)).c_str(), L"Kaltrin", MB_OK | MB_ICONSTOP);
}

} // namespace

void (*ShowErrorBox)(HWND owner, const std::wstring &message) = DefaultErrorBox;

void ReportCurrentException(HWND owner) noexcept
{
    try {
        try {
            throw;
        } catch (const std::exception &e) {
            ShowErrorBox(owner, Utf16Of(e.what()));
        } catch (...) {
            ShowErrorBox(owner, L"Unknown error");
        }
    } catch (...) {
        // Showing the box failed too; there is nobody left to tell.
    }
}
