// The Win32 window, Form1, in the test's own process under wine: made from
// the form's table, picked as a user picks (the notifications a selector
// sends its window), the result box read; the band-count modes, the
// auto-completion of a typed colour, the Tab order, and the error box for a
// missing and a broken band picture. Runs in a folder that holds
// "color lines" and the evaluation library.
#include "form1_window.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::wstring> Errors;

void RecordError(HWND, const std::wstring &message)
{
    Errors.push_back(message);
}

std::wstring TextOf(HWND window)
{
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

bool Shown(HWND window)
{
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

class Form1Window : public ::testing::Test {
protected:
    HWND form = nullptr;

    void SetUp() override
    {
        Errors.clear();
        ShowErrorBox = RecordError;
        form = CreateForm1(GetModuleHandleW(nullptr));
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override
    {
        if (form)
            DestroyWindow(form);
    }

    HWND Control(const char *name) { return Form1Control(form, name); }

    // What a selector tells its window when the user picks an entry.
    void Pick(const char *selector, const wchar_t *colour)
    {
        HWND box = Control(selector);
        const LRESULT index = SendMessageW(box, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(colour));
        ASSERT_NE(index, CB_ERR) << selector;
        SendMessageW(box, CB_SETCURSEL, WPARAM(index), 0);
        SendMessageW(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE), LPARAM(box));
    }
    // What a selector tells when the user typed into its field.
    void Type(const char *selector, const wchar_t *text)
    {
        HWND box = Control(selector);
        SetWindowTextW(box, text);
        SendMessageW(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_EDITCHANGE), LPARAM(box));
    }
    void Click(const char *button) { SendMessageW(Control(button), BM_CLICK, 0, 0); }
    std::wstring Result() { return TextOf(Control("mm1")); }
};

TEST_F(Form1Window, OpensWithItsControlsAndNoError)
{
    EXPECT_TRUE(Errors.empty()) << (Errors.empty() ? "" : std::string(Errors[0].begin(), Errors[0].end()));
    EXPECT_EQ(TextOf(form), L"Kaltrin");
    EXPECT_EQ(TextOf(Control("Label4")), L"Первая полоса");
    EXPECT_EQ(TextOf(Control("cb1")), L"Введите цвет");
    EXPECT_EQ(SendMessageW(Control("rb1"), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_FALSE(IsWindowEnabled(Control("cb5")));
    EXPECT_FALSE(IsWindowEnabled(Control("cb6")));
    EXPECT_EQ(SendMessageW(Control("cb1"), CB_GETCOUNT, 0, 0), 9);
    EXPECT_EQ(SendMessageW(Control("cb3"), CB_GETCOUNT, 0, 0), 12);
    EXPECT_EQ(Result(), L"");
    // No maximise box: the form has a fixed size.
    EXPECT_EQ(GetWindowLongPtrW(form, GWL_STYLE) & WS_MAXIMIZEBOX, 0);
    HMENU menu = GetMenu(form);
    ASSERT_NE(menu, nullptr);
    wchar_t item[64] = {};
    GetMenuStringW(menu, 0, item, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(item), L"Дополнительная информация ");
}

TEST_F(Form1Window, FourPicksAreReadAndPainted)
{
    Pick("cb1", L"Жёлтый");
    Pick("cb2", L"Фиолетовый");
    Pick("cb3", L"Красный");
    EXPECT_FALSE(Shown(Control("clLine4")));
    Pick("cb4", L"Золотистый");
    EXPECT_EQ(Result(), L"4,7 кОм ±5%");
    for (const char *slot : {"clLine1", "clLine2", "clLine3", "clLine4"})
        EXPECT_TRUE(Shown(Control(slot))) << slot;
    EXPECT_FALSE(Shown(Control("clline5")));
}

TEST_F(Form1Window, FiveBandsChangeTheListsAndStartAgain)
{
    Pick("cb1", L"Коричневый");
    Click("rb2");
    EXPECT_TRUE(IsWindowEnabled(Control("cb5")));
    EXPECT_FALSE(IsWindowEnabled(Control("cb6")));
    EXPECT_EQ(SendMessageW(Control("cb3"), CB_GETCOUNT, 0, 0), 10); // a digit now
    EXPECT_EQ(SendMessageW(Control("cb1"), CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(TextOf(Control("cb1")), L"Введите цвет");
    EXPECT_EQ(Result(), L"");
    EXPECT_FALSE(Shown(Control("clLine1")));
    Pick("cb1", L"Жёлтый");
    Pick("cb2", L"Фиолетовый");
    Pick("cb3", L"Зелёный");
    Pick("cb4", L"Золотистый");
    Pick("cb5", L"Зелёный");
    EXPECT_EQ(Result(), L"47,5 Ом ±0,5%");
    Click("rb3");
    EXPECT_TRUE(IsWindowEnabled(Control("cb6")));
    EXPECT_EQ(Result(), L"");
}

TEST_F(Form1Window, TypingCompletesToTheFirstEntryAndSelectsTheRest)
{
    // Letter case ignored: "кр" is the beginning of "Красный", not of "Коричневый".
    Type("cb1", L"кр");
    EXPECT_EQ(TextOf(Control("cb1")), L"Красный");
    DWORD start = 0, end = 0;
    SendMessageW(Control("cb1"), CB_GETEDITSEL, WPARAM(&start), LPARAM(&end));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 7u);
    EXPECT_EQ(Result(), L"Не выбран цвет второй полосы");
    // Backspace: shorter than before, no completion and nothing selected.
    Type("cb1", L"К");
    EXPECT_EQ(SendMessageW(Control("cb1"), CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(TextOf(Control("cb1")), L"К");
    EXPECT_EQ(Result(), L"Не выбран цвет первой полосы");
    // Typing that no entry begins with.
    Type("cb1", L"Кх");
    EXPECT_EQ(SendMessageW(Control("cb1"), CB_GETCURSEL, 0, 0), CB_ERR);
}

TEST_F(Form1Window, TabGoesFromTheCheckedButtonThroughTheSelectorsToTheResult)
{
    std::vector<std::wstring> order;
    HWND at = Control("rb1");
    for (int i = 0; i < 6; ++i) {
        at = GetNextDlgTabItem(form, at, FALSE);
        ASSERT_NE(at, nullptr);
        wchar_t cls[32] = {};
        GetClassNameW(at, cls, 32);
        order.push_back(at == Control("mm1")   ? L"mm1"
                        : at == Control("rb1") ? L"rb1"
                                               : std::wstring(cls) + L":" + std::to_wstring(GetDlgCtrlID(at)));
    }
    // Four bands: cb1, cb3, cb2, cb4 (cb6 and cb5 are disabled), the result, back to the buttons.
    const auto id = [&](const char *name) { return L"ComboBox:" + std::to_wstring(GetDlgCtrlID(Control(name))); };
    EXPECT_EQ(order, (std::vector<std::wstring>{id("cb1"), id("cb3"), id("cb2"), id("cb4"), L"mm1", L"rb1"}));
}

// A screen reader names each selector by the caption that names it in the
// form: Windows' accessibility takes the caption just before a control
// among its siblings.
TEST_F(Form1Window, EachSelectorComesRightAfterItsCaption)
{
    const std::pair<const char *, const char *> named[] = {{"cb1", "Label4"}, {"cb2", "Label5"}, {"cb3", "Label6"},
                                                           {"cb4", "Label7"}, {"cb5", "Label8"}, {"cb6", "Label9"}};
    for (const auto &[control, caption] : named)
        EXPECT_EQ(GetWindow(Control(control), GW_HWNDPREV), Control(caption)) << control;
}

// The picture's hint: a tooltip of the form's names it.
TEST_F(Form1Window, ThePictureHasItsHint)
{
    struct Found {
        HWND form, picture;
        std::wstring hint;
    } found{form, Control("Image1"), {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) {
            auto *f = reinterpret_cast<Found *>(data);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (std::wstring(name) != TOOLTIPS_CLASSW || GetWindow(window, GW_OWNER) != f->form)
                return TRUE;
            wchar_t text[80] = {};
            TOOLINFOW tool{};
            tool.cbSize = sizeof tool;
            tool.hwnd = f->form;
            tool.uId = UINT_PTR(f->picture);
            tool.lpszText = text;
            SendMessageW(window, TTM_GETTEXTW, 80, LPARAM(&tool));
            f->hint = text;
            return FALSE;
        },
        LPARAM(&found));
    EXPECT_EQ(found.hint, L"Вот так он выглядит");
}

// The same window in a folder whose band pictures are missing or broken.
class Form1Pictures : public ::testing::Test {
protected:
    std::wstring home, folder;
    void SetUp() override
    {
        home.resize(MAX_PATH);
        home.resize(GetCurrentDirectoryW(MAX_PATH, home.data()));
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder = std::wstring(temp) + L"kaltrin-pictures-" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(folder.c_str(), nullptr);
        ASSERT_TRUE(SetCurrentDirectoryW(folder.c_str()));
        Errors.clear();
        ShowErrorBox = RecordError;
    }
    void TearDown() override
    {
        SetCurrentDirectoryW(home.c_str());
        DeleteFileW((folder + L"\\color lines\\s_silver.bmp").c_str());
        RemoveDirectoryW((folder + L"\\color lines").c_str());
        RemoveDirectoryW(folder.c_str());
    }
};

TEST_F(Form1Pictures, AMissingPictureIsNamedAndTheWindowStillOpens)
{
    HWND form = CreateForm1(GetModuleHandleW(nullptr));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(Errors.size(), 1u);
    const std::wstring expected = L"Cannot open file \"" + folder + L"\\color lines\\s_silver.bmp\". ";
    EXPECT_EQ(Errors[0].substr(0, expected.size()), expected);
    EXPECT_GT(Errors[0].size(), expected.size()); // with Windows' reason
    EXPECT_NE(Errors[0].back(), L'.');
    DestroyWindow(form);
}

TEST_F(Form1Pictures, ABrokenPictureIsReportedOnceWithItsMessage)
{
    CreateDirectoryW((folder + L"\\color lines").c_str(), nullptr);
    const struct {
        const char *bytes;
        const wchar_t *message;
    } cases[] = {{"GIF89a, not a bitmap at all", L"Bitmap image is not valid"}, {"BM cut short", L"Stream read error"}};
    for (const auto &c : cases) {
        std::ofstream(std::filesystem::path(folder + L"\\color lines\\s_silver.bmp"), std::ios::binary) << c.bytes;
        Errors.clear();
        HWND form = CreateForm1(GetModuleHandleW(nullptr));
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(Errors.size(), 1u) << c.bytes;
        EXPECT_EQ(Errors[0], c.message) << c.bytes;
        DestroyWindow(form);
    }
}

} // namespace
