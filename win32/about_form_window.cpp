// AboutForm in Win32: the controls the dialog's table lists, its modal
// showing and its window procedure, which forwards the links' mouse moves
// and presses to the shared colour rule and the shell. No C++ exception
// leaves the window procedure.
#include "about_form_window.h"

#include "accessible_names.h"
#include "dpi_scaling.h"
#include "error_box.h"
#include "link_window.h"
#include "panel_window.h"
#include "pixel_font.h"
#include "shell_open.h"
#include "win32_text.h"
#include "window_class.h"

#include "about_form.h"

#include <commctrl.h>
#include <oleacc.h>

#include <array>
#include <optional>

namespace form = kaltrin_form;

HWND AboutForm = nullptr;

namespace {

constexpr wchar_t AboutClass[] = L"KaltrinAboutForm";

struct AboutState {
    HINSTANCE instance = nullptr;
    HWND owner = nullptr;
    UINT dpi = 96;
    std::array<HWND, form::AboutControls.size()> controls{};
    std::array<HFONT, form::AboutControls.size()> fonts{}; // each control's
    form::AboutLinkColours colours;
    std::optional<POINT> lastPlace; // where the dialog was when last hidden
    HWND lastFocus = nullptr;       // the control that had the focus then
    int result = 0;
};

AboutState *StateOf(HWND about)
{
    return reinterpret_cast<AboutState *>(GetWindowLongPtrW(about, GWLP_USERDATA));
}

int Scaled(const AboutState &s, int pixels)
{
    return ::Scaled(pixels, s.dpi);
}

COLORREF ColourRef(const form::Colour &c)
{
    return RGB(c.red, c.green, c.blue);
}

// The table's row of a control the dialog made, or nothing.
std::optional<std::size_t> RowOfWindow(const AboutState &s, HWND window)
{
    for (std::size_t row = 0; row < s.controls.size(); ++row)
        if (s.controls[row] == window && window)
            return row;
    return std::nullopt;
}

std::optional<std::size_t> LinkOfWindow(const AboutState &s, HWND window)
{
    const auto row = RowOfWindow(s, window);
    return row ? form::AboutLinkColours::LinkOf(form::AboutControls[*row].name) : std::nullopt;
}

void Repaint(const AboutState &s, std::optional<std::size_t> link)
{
    if (link)
        InvalidateRect(s.controls[*form::AboutRowOf(form::AboutLinks[*link].control)], nullptr, TRUE);
}

HWND MakeControl(HWND about, AboutState &s, std::size_t row)
{
    const form::AboutControl &c = form::AboutControls[row];
    HWND parent = c.parent.empty() ? about : s.controls[*form::AboutRowOf(c.parent)];
    const std::wstring text = Utf16Of(c.text);
    // Placed and given its font by LayOut.
    const int x = 0, y = 0, w = 0, h = 0;
    const bool centred = c.align == form::Align::Centre;
    HWND made = nullptr;
    switch (c.kind) {
    case form::AboutKind::Panel:
    case form::AboutKind::InsetPanel:
        made = CreateWindowExW(WS_EX_CONTROLPARENT, PanelClass, L"",
                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS |
                                   (c.kind == form::AboutKind::InsetPanel ? PanelInset : 0),
                               x, y, w, h, parent, nullptr, s.instance, nullptr);
        break;
    case form::AboutKind::Text:
    case form::AboutKind::Paragraph:
        // SS_NOTIFY: a text takes the mouse over itself, so only a panel's
        // free area counts as over the panel.
        made = CreateWindowExW(0, L"STATIC", text.c_str(),
                               WS_CHILD | WS_VISIBLE | SS_NOPREFIX | SS_NOTIFY |
                                   (c.kind == form::AboutKind::Paragraph ? SS_LEFT
                                    : centred                            ? SS_CENTER
                                                                         : SS_LEFTNOWORDWRAP),
                               x, y, w, h, parent, nullptr, s.instance, nullptr);
        break;
    case form::AboutKind::Link:
        made = CreateWindowExW(0, LinkClass, text.c_str(),
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | (centred ? LinkCentred : 0) |
                                   (c.sunken ? LinkSunken : 0),
                               x, y, w, h, parent, nullptr, s.instance, nullptr);
        break;
    }
    return made;
}

// Every control at its place and size and in its font for the dialog's
// DPI; a text with no size sized to it.
void LayOut(AboutState &s)
{
    for (std::size_t row = 0; row < form::AboutControls.size(); ++row) {
        const form::AboutControl &c = form::AboutControls[row];
        HWND control = s.controls[row];
        if (!control)
            continue;
        const HFONT font = MakePixelFont(c.font, s.dpi);
        SendMessageW(control, WM_SETFONT, WPARAM(font), TRUE);
        if (s.fonts[row])
            DeleteObject(s.fonts[row]);
        s.fonts[row] = font;
        SetWindowPos(control, nullptr, Scaled(s, c.place.left), Scaled(s, c.place.top), Scaled(s, c.place.width),
                     Scaled(s, c.place.height), SWP_NOZORDER | SWP_NOACTIVATE);
        if (c.place.width == 0 && c.kind != form::AboutKind::Panel)
            SizeToText(control, font, Utf16Of(c.text));
    }
}

void BuildLayout(HWND about, AboutState &s)
{
    for (std::size_t row = 0; row < form::AboutControls.size(); ++row)
        s.controls[row] = MakeControl(about, s, row);
    LayOut(s);
    // Each link is a link for a screen reader, its address its description.
    for (const form::AboutLink &link : form::AboutLinks) {
        const std::size_t row = *form::AboutRowOf(link.control);
        Annotate(s.controls[row], {Utf16Of(form::AboutControls[row].text), ROLE_SYSTEM_LINK,
                                   Utf16Of(link.scheme) + Utf16Of(link.address)});
    }
    // Each link's hint, shown under the mouse.
    HWND tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, about, nullptr, s.instance, nullptr);
    for (std::size_t row = 0; row < form::AboutControls.size(); ++row) {
        const form::AboutControl &c = form::AboutControls[row];
        if (c.hint.empty())
            continue;
        std::wstring hint = Utf16Of(c.hint);
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = about;
        tool.uId = UINT_PTR(s.controls[row]);
        tool.lpszText = hint.data();
        SendMessageW(tips, TTM_ADDTOOLW, 0, LPARAM(&tool));
    }
}

// Hides the dialog, remembering where it was; the showing ends with OK.
void FormClose(HWND about, AboutState &s)
{
    s.result = IDOK;
    if (IsChild(about, GetFocus()))
        s.lastFocus = GetFocus();
    RECT r;
    GetWindowRect(about, &r);
    s.lastPlace = POINT{r.left, r.top};
    // The owner first, so that it is the window Windows activates next.
    if (s.owner)
        EnableWindow(s.owner, TRUE);
    ShowWindow(about, SW_HIDE);
}

LRESULT CALLBACK AboutProcedure(HWND about, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        AboutState *s = StateOf(about);
        switch (message) {
        case WM_CREATE:
            s = static_cast<AboutState *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
            SetWindowLongPtrW(about, GWLP_USERDATA, LONG_PTR(s));
            return 0;
        case WM_CLOSE:
            if (s)
                FormClose(about, *s);
            return 0;
        case WM_DPICHANGED:
            // Moved to a screen of another DPI: laid out for it, where
            // Windows suggests.
            if (s) {
                s->dpi = HIWORD(wParam);
                LayOut(*s);
                const RECT &r = *reinterpret_cast<const RECT *>(lParam);
                SetWindowPos(about, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
            }
            return 0;
        case WM_COMMAND:
            // IDOK and IDCANCEL (Enter and Escape): the dialog has no keys.
            return 0;
        case WM_CTLCOLORSTATIC: {
            const auto row = s ? RowOfWindow(*s, HWND(lParam)) : std::nullopt;
            HDC dc = HDC(wParam);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            SetTextColor(dc, row && form::AboutControls[*row].colour ? ColourRef(*form::AboutControls[*row].colour)
                                                                     : GetSysColor(COLOR_WINDOWTEXT));
            return LRESULT(GetSysColorBrush(COLOR_BTNFACE));
        }
        case LinkColourOf: {
            const auto link = s ? LinkOfWindow(*s, HWND(lParam)) : std::nullopt;
            return link ? LRESULT(ColourRef(s->colours.Of(*link))) : LRESULT(GetSysColor(COLOR_WINDOWTEXT));
        }
        case LinkMouseMove:
        case LinkMouseLeave:
        case PanelMouseMove:
            if (const auto row = s ? RowOfWindow(*s, HWND(lParam)) : std::nullopt) {
                const std::string_view name = form::AboutControls[*row].name;
                Repaint(*s, message == LinkMouseLeave ? s->colours.MouseLeave(name) : s->colours.MouseMove(name));
            }
            return 0;
        case LinkActivated:
            if (const auto link = s ? LinkOfWindow(*s, HWND(lParam)) : std::nullopt) {
                const form::AboutLink &l = form::AboutLinks[*link];
                OpenWithShell(about, Utf16Of(l.scheme) + Utf16Of(l.address));
            }
            return 0;
        case WM_DESTROY:
            if (s) {
                for (const form::AboutLink &link : form::AboutLinks)
                    if (HWND window = s->controls[*form::AboutRowOf(link.control)])
                        ClearAnnotation(window);
                for (HFONT font : s->fonts)
                    if (font)
                        DeleteObject(font);
                SetWindowLongPtrW(about, GWLP_USERDATA, 0);
                if (AboutForm == about)
                    AboutForm = nullptr;
                delete s;
            }
            return 0;
        default: break;
        }
    } catch (...) {
        ReportCurrentException(about);
        return 0;
    }
    return DefWindowProcW(about, message, wParam, lParam);
}

} // namespace

HWND CreateAboutForm(HINSTANCE instance, HWND owner)
{
    RegisterPanelClass(instance);
    RegisterLinkClass(instance);
    RegisterWindowClass(instance, AboutClass, AboutProcedure);

    auto *state = new AboutState;
    state->instance = instance;
    state->owner = owner;
    state->dpi = SystemDpi();
    // A fixed single border with the system menu and the close box only.
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    RECT frame{0, 0, Scaled(*state, form::AboutForm.clientWidth), Scaled(*state, form::AboutForm.clientHeight)};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    HWND about = CreateWindowExW(exStyle, AboutClass, Utf16Of(form::AboutForm.caption).c_str(), style, 0, 0,
                                 frame.right - frame.left, frame.bottom - frame.top, owner, nullptr, instance, state);
    if (!about)
        delete state;
    return about;
}

int ShowAboutModal(HWND about)
{
    AboutState *s = StateOf(about);
    if (!s)
        return 0;
    // The controls are made at the first showing, which keeps them out of
    // the program's start.
    if (!s->controls[0])
        BuildLayout(about, *s);
    RECT r;
    GetWindowRect(about, &r);
    POINT place{r.left, r.top};
    if (s->lastPlace) {
        place = *s->lastPlace;
    } else if (s->owner) {
        RECT owner;
        GetWindowRect(s->owner, &owner);
        place = {(owner.left + owner.right - (r.right - r.left)) / 2,
                 (owner.top + owner.bottom - (r.bottom - r.top)) / 2};
    }
    SetWindowPos(about, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    s->result = 0;
    if (s->owner)
        EnableWindow(s->owner, FALSE);
    ShowWindow(about, SW_SHOW);
    SetForegroundWindow(about);
    // The focus where it was left, or at first on the first link.
    if (!s->lastFocus)
        for (std::size_t row = 0; row < form::AboutControls.size() && !s->lastFocus; ++row)
            if (form::AboutControls[row].kind == form::AboutKind::Link)
                s->lastFocus = s->controls[row];
    SetFocus(s->lastFocus);
    MSG message;
    while (IsWindowVisible(about)) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The program is ending: the loop that waits for it ends too.
            if (got == 0)
                PostQuitMessage(int(message.wParam));
            FormClose(about, *s);
            break;
        }
        if (IsDialogMessageW(about, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return s->result;
}

HWND AboutFormControl(HWND about, std::string_view name)
{
    const AboutState *s = StateOf(about);
    const auto row = form::AboutRowOf(name);
    return s && row ? s->controls[*row] : nullptr;
}
