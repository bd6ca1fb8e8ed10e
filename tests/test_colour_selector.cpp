// The colour selector on its own, driven with keys and the mouse: its
// completion, what the field shows, what is selected and when it says Change.
#include "ColourSelector.h"
#include "colour_lists.h"
#include "widget_driving.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QWindow>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Prompt = QStringLiteral("Введите цвет");

class SelectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        before = new QLineEdit(window.get());
        selector = new ColourSelector(window.get());
        layout->addWidget(before);
        layout->addWidget(selector);
        selector->SetList(FirstDigitColors);
        selector->SetFieldText(Prompt);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        spy = std::make_unique<QSignalSpy>(selector, &ColourSelector::Change);
    }

    // Tab into the selector from the widget before it: the prompt is highlighted.
    void TabIn()
    {
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(selector->hasFocus());
        ASSERT_EQ(field()->selectedText(), Prompt);
    }

    QLineEdit *field() const { return selector->lineEdit(); }

    std::unique_ptr<QWidget> window;
    QLineEdit *before = nullptr;
    ColourSelector *selector = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

struct Typing {
    const char *id;
    const char *typed;
    Qt::Key key; // pressed `presses` times after typing
    int presses;
    const char *typedAfter; // typed after the key
    const char *field;
    const char *highlighted;
    const char *selected; // "" for none
    int changes;
};

void PrintTo(const Typing &t, std::ostream *os)
{
    *os << t.id;
}

class SelectorTyping : public SelectorTest, public ::testing::WithParamInterface<Typing> {};

TEST_P(SelectorTyping, CompletesFromTheList)
{
    const Typing &t = GetParam();
    TabIn();
    TypeText(selector, QString::fromUtf8(t.typed));
    for (int i = 0; i < t.presses; ++i)
        QTest::keyClick(selector, t.key);
    TypeText(selector, QString::fromUtf8(t.typedAfter));
    EXPECT_EQ(field()->text(), QString::fromUtf8(t.field));
    EXPECT_EQ(field()->selectedText(), QString::fromUtf8(t.highlighted));
    EXPECT_EQ(selector->SelectedText(), QString::fromUtf8(t.selected));
    EXPECT_EQ(spy->count(), t.changes);
    EXPECT_EQ(selector->count(), int(FirstDigitColors.size())) << "typing never adds an entry";
}

constexpr Qt::Key NoKey = Qt::Key_unknown;

// clang-format off: a row a case
INSTANTIATE_TEST_SUITE_P(
    Keys, SelectorTyping,
    ::testing::Values(Typing{"capital_K", "К", NoKey, 0, "", "Коричневый", "оричневый", "Коричневый", 1},
                      Typing{"small_k", "к", NoKey, 0, "", "коричневый", "оричневый", "Коричневый", 1},
                      Typing{"second_letter_moves_on", "Кр", NoKey, 0, "", "Красный", "асный", "Красный", 2},
                      Typing{"next_letter_same_entry", "Ко", NoKey, 0, "", "Коричневый", "ричневый", "Коричневый", 1},
                      Typing{"whole_name", "Серый", NoKey, 0, "", "Серый", "", "Серый", 1},
                      Typing{"yo_is_not_ye", "Же", NoKey, 0, "", "Же", "", "", 2},
                      Typing{"no_entry_begins_so", "Ч", NoKey, 0, "", "Ч", "", "", 1},
                      Typing{"match_then_no_match", "Кф", NoKey, 0, "", "Кф", "", "", 2},
                      Typing{"latin_letter", "x", NoKey, 0, "", "x", "", "", 1},
                      // Backspace takes the highlight away, then a character; typing on
                      // completes again from what is left. In an empty field it still tells.
                      Typing{"backspace_takes_the_highlight", "Кр", Qt::Key_Backspace, 1, "", "Кр", "", "", 3},
                      Typing{"backspace_then_a_character", "Кр", Qt::Key_Backspace, 2, "", "К", "", "", 4},
                      Typing{"typing_on_after_backspace", "Кр", Qt::Key_Backspace, 2, "р", "Красный", "асный",
                             "Красный", 5},
                      Typing{"backspace_in_an_empty_field", "", Qt::Key_Backspace, 2, "", "", "", "", 2},
                      Typing{"delete_clears_the_selection", "Ж", Qt::Key_Delete, 1, "", "Ж", "", "", 2}),
    [](const auto &info) { return std::string(info.param.id); });
// clang-format on

TEST_F(SelectorTest, TypingAfterAnUnhighlightedPromptMatchesNothing)
{
    TabIn();
    QTest::keyClick(selector, Qt::Key_End);
    TypeText(selector, QStringLiteral("К"));
    EXPECT_EQ(field()->text(), Prompt + QStringLiteral("К"));
    EXPECT_EQ(selector->SelectedText(), QString());
    EXPECT_EQ(spy->count(), 1);
}

TEST_F(SelectorTest, PasteAndCutClearTheSelection)
{
    TabIn();
    TypeText(selector, QStringLiteral("Б"));
    ASSERT_EQ(selector->SelectedText(), QStringLiteral("Белый"));
    QApplication::clipboard()->setText(QStringLiteral("Красный"));
    QTest::keyClick(selector, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(selector, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field()->text(), QStringLiteral("Красный"));
    EXPECT_EQ(selector->SelectedText(), QString()) << "pasted text selects no entry";
    EXPECT_EQ(spy->count(), 2);
    QTest::keyClick(selector, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(selector, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field()->text(), QString());
    EXPECT_EQ(spy->count(), 3);
    // Leaving the field with a name in it picks nothing either.
    QTest::keyClick(selector, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(selector, Qt::Key_Tab);
    EXPECT_EQ(selector->SelectedText(), QString());
    EXPECT_EQ(spy->count(), 4);
}

TEST_F(SelectorTest, ArrowKeysPickOnTheClosedField)
{
    TabIn();
    QTest::keyClick(selector, Qt::Key_Down);
    EXPECT_EQ(selector->SelectedText(), QStringLiteral("Коричневый"));
    EXPECT_EQ(field()->text(), QStringLiteral("Коричневый"));
    QTest::keyClick(selector, Qt::Key_Down);
    EXPECT_EQ(selector->SelectedText(), QStringLiteral("Красный"));
    QTest::keyClick(selector, Qt::Key_Up);
    EXPECT_EQ(selector->SelectedText(), QStringLiteral("Коричневый"));
    EXPECT_EQ(spy->count(), 3);
}

// Keys in the open list (opened with Alt+Down) pick at once and keep it
// open; with nothing picked before, Down reaches the first entry. A page is
// the eight entries the list shows.
TEST_F(SelectorTest, KeysInTheOpenListPickAtOnce)
{
    TabIn();
    QTest::keyClick(selector, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *list = selector->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    const std::pair<Qt::Key, const char *> steps[] = {{Qt::Key_Down, "Коричневый"}, {Qt::Key_Down, "Красный"},
                                                      {Qt::Key_End, "Белый"},       {Qt::Key_PageUp, "Красный"},
                                                      {Qt::Key_PageDown, "Белый"},  {Qt::Key_Home, "Коричневый"}};
    int changes = 0;
    for (const auto &[key, entry] : steps) {
        QTest::keyClick(list, key);
        EXPECT_EQ(selector->SelectedText(), QString::fromUtf8(entry)) << entry;
        EXPECT_EQ(field()->text(), QString::fromUtf8(entry)) << entry;
        EXPECT_EQ(spy->count(), ++changes) << entry;
        EXPECT_TRUE(list->isVisible()) << entry;
    }
    QTest::keyClick(list, Qt::Key_Up); // already at the top: nothing moves
    EXPECT_EQ(spy->count(), changes);

    // Hovering moves the list's highlight but picks nothing.
    const QModelIndex violet = list->model()->index(6, 0);
    QTest::mouseMove(list->viewport(), list->visualRect(violet).center());
    EXPECT_EQ(selector->SelectedText(), QStringLiteral("Коричневый"));
    EXPECT_EQ(spy->count(), changes);
    QTest::keyClick(list, Qt::Key_Down); // from the highlight
    EXPECT_EQ(selector->SelectedText(), QStringLiteral("Серый"));
    EXPECT_EQ(spy->count(), ++changes);

    // Enter closes the list and keeps the pick without another change.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
    EXPECT_EQ(selector->SelectedText(), QStringLiteral("Серый"));
    EXPECT_EQ(field()->text(), QStringLiteral("Серый"));
    EXPECT_EQ(spy->count(), changes);

    // Escape does the same.
    QTest::keyClick(selector, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(spy->count(), ++changes);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
    EXPECT_EQ(selector->SelectedText(), QStringLiteral("Фиолетовый"));
    EXPECT_EQ(spy->count(), changes);
}

// With the list open, typing and Backspace go to the field with its
// completion and changes, and the list's entry follows the field.
TEST_F(SelectorTest, TypingInTheOpenListGoesToTheField)
{
    TabIn();
    QTest::keyClick(selector, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *list = selector->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    TypeText(list, QStringLiteral("к"));
    EXPECT_EQ(field()->text(), QStringLiteral("коричневый")); // as typed, then the entry's rest
    EXPECT_EQ(field()->selectedText(), QStringLiteral("оричневый"));
    EXPECT_EQ(selector->SelectedText(), QStringLiteral("Коричневый"));
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_EQ(spy->count(), 1);
    TypeText(list, QStringLiteral("р"));
    EXPECT_EQ(field()->text(), QStringLiteral("красный"));
    EXPECT_EQ(selector->SelectedText(), QStringLiteral("Красный"));
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_EQ(spy->count(), 2);
    EXPECT_TRUE(list->isVisible());

    // Backspace takes the highlight away and selects nothing; the list
    // follows.
    QTest::keyClick(list, Qt::Key_Backspace);
    EXPECT_EQ(field()->text(), QStringLiteral("кр"));
    EXPECT_EQ(selector->SelectedText(), QString());
    EXPECT_FALSE(list->selectionModel()->hasSelection());
    EXPECT_EQ(spy->count(), 3);

    // Typing that matches nothing stands in the field as typed.
    TypeText(list, QStringLiteral("x"));
    EXPECT_EQ(field()->text(), QStringLiteral("крx"));
    EXPECT_EQ(spy->count(), 4);

    // Escape closes the list and changes nothing more.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
    EXPECT_EQ(field()->text(), QStringLiteral("крx"));
    EXPECT_EQ(spy->count(), 4);
}

TEST_F(SelectorTest, MousePickShowsTheEntry)
{
    PickWithMouse(selector, QStringLiteral("Фиолетовый"));
    EXPECT_EQ(selector->SelectedText(), QStringLiteral("Фиолетовый"));
    EXPECT_EQ(field()->text(), QStringLiteral("Фиолетовый"));
    EXPECT_EQ(spy->count(), 1);
}

TEST_F(SelectorTest, EnterAddsNothingAndChangesNothing)
{
    TabIn();
    TypeText(selector, QStringLiteral("Ч"));
    QTest::keyClick(selector, Qt::Key_Return);
    QTest::keyClick(selector, Qt::Key_Enter);
    EXPECT_EQ(selector->count(), int(FirstDigitColors.size()));
    EXPECT_EQ(field()->text(), QStringLiteral("Ч"));
    EXPECT_EQ(spy->count(), 1);
}

TEST_F(SelectorTest, TheProgramsOwnChangesAreSilent)
{
    PickWithMouse(selector, QStringLiteral("Серый"));
    spy->clear();
    selector->SetList(DigitColors);
    EXPECT_EQ(selector->count(), int(DigitColors.size()));
    EXPECT_EQ(selector->SelectedText(), QString());
    EXPECT_EQ(field()->text(), QStringLiteral("Серый")) << "the field keeps its text";
    selector->SelectNone();
    selector->SetFieldText(Prompt);
    EXPECT_EQ(field()->text(), Prompt);
    EXPECT_EQ(spy->count(), 0);
}

TEST_F(SelectorTest, ContextMenuSpeaksRussian)
{
    // A right click through the window, as the pointer gives it.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      field()->mapTo(window.get(), field()->rect().center()));
    QMenu *menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); }));
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << action->text().section(u'\t', 0, 0).remove(u'&');
    menu->close();
    EXPECT_TRUE(entries.contains(QStringLiteral("Вставить"))) << entries.join(u',').toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("Выделить всё"))) << entries.join(u',').toStdString();
}

// The open list shows eight entries of 13 pixels, in the order given.
TEST_F(SelectorTest, OpenListShowsEightEntriesUnsorted)
{
    selector->SetList(MultiplierColors);
    TabIn();
    QTest::keyClick(selector, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *list = selector->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    const QRect shown = list->viewport()->rect();
    const auto row = [&](int r) { return list->visualRect(selector->model()->index(r, 0)); };
    EXPECT_EQ(row(0).height(), 13);
    EXPECT_TRUE(shown.contains(row(7))) << "the eighth entry is shown whole";
    EXPECT_FALSE(shown.intersects(row(8))) << "the ninth is scrolled to";
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), QStringLiteral("Серебристый"));
    EXPECT_EQ(list->model()->index(11, 0).data().toString(), QStringLiteral("Белый"));
    QTest::keyClick(list, Qt::Key_Escape);
}

} // namespace
