// The windows' one error box, and what a window procedure does with an
// exception: it goes to the box and never on into Windows.
#pragma once

#include <windows.h>

#include <string>

// The one error box: the message with the full-stop rule, caption
// "Kaltrin", a stop icon and OK. A test may put another in its place.
extern void (*ShowErrorBox)(HWND owner, const std::wstring &message);

// Shows the exception being handled in the error box; call it only from a
// catch block.
void ReportCurrentException(HWND owner) noexcept;
