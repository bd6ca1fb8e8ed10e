// A long random session on the real window: picks by mouse and keyboard,
// typing, Backspace, Delete, mode switches by click and arrow keys, and the
// About dialog. After every step the window must show what it promises: the
// library's answer for the current selections after a step that evaluates,
// the box untouched after one that does not; and the process must not grow
// while it runs.
#include "AboutUnit.h"
#include "ControlColorLines.h"
#include "cp1251.h"
#include "main_window_fixture.h"
#include "widget_driving.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

#include <fstream>
#include <random>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#  define KALTRIN_SANITIZED 1
#elif defined(__has_feature)
#  if __has_feature(address_sanitizer)
#    define KALTRIN_SANITIZED 1
#  endif
#endif

namespace {

long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// What the library answers for the current selections and mode.
QString LibraryAnswer(const TForm1 &form)
{
    std::array<std::string, 6> names;
    const auto selectors = form.Selectors();
    for (std::size_t i = 0; i < 6; ++i)
        names[i] = ToCp1251(selectors[i]->SelectedText()).toStdString();
    return FromCp1251(QByteArray::fromStdString(AskLibrary(names, FourBands, FiveBands, SixBands)));
}

class SoakTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        AboutForm = new TAboutForm(form.get());
    }
    void TearDown() override { AboutForm = nullptr; }

    void CheckSlots(int step)
    {
        const auto bandSlots = form->BandSlots();
        for (int k = 1; k <= 6; ++k) {
            FindColorIndex(form->BandNames[k]);
            const QPixmap shown = bandSlots[std::size_t(k - 1)]->pixmap();
            if (ColorIndex == 0)
                ASSERT_TRUE(shown.isNull()) << "step " << step << " slot " << k;
            else
                ASSERT_EQ(shown.cacheKey(), form->ColorBitmaps[std::size_t(ColorIndex)].cacheKey())
                    << "step " << step << " slot " << k;
        }
    }
};

// Whether a user step on `selector` must run the evaluation cycle, from what
// the selector showed before and after it.
enum class Step { MousePick, Typing, Backspace, Arrow, Delete, SelectAll, HomeEnd };

bool MustEvaluate(Step step, int indexBefore, int indexAfter, const QString &textBefore, const QString &textAfter)
{
    switch (step) {
    case Step::MousePick:
    case Step::Backspace: return true;
    case Step::Typing: // a new entry, or a character that matched none
        return indexAfter != indexBefore || indexAfter < 0;
    case Step::Arrow: return indexAfter != indexBefore;
    case Step::Delete: return textAfter != textBefore;
    case Step::SelectAll:
    case Step::HomeEnd: return false;
    }
    return false;
}

TEST_F(SoakTest, ThirtyThousandRandomStepsKeepTheWindowTrue)
{
    std::mt19937 random(62);
    auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random) == 0; };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const QString letters = QStringLiteral("КкрОоЖжЗзГгФфСсБбЧчеёxа ");
    const std::array<QRadioButton *, 3> buttons = {form->rb1, form->rb2, form->rb3};
    // Put in the result box before each step: still there afterwards means
    // the step did not evaluate.
    const QString untouched = QStringLiteral("(not evaluated)");
    long residentAfterWarmUp = 0;
    constexpr int Steps = 30000;

    for (int step = 0; step < Steps; ++step) {
        if (step == 1000)
            residentAfterWarmUp = ResidentBytes();
        form->mm1->setPlainText(untouched);
        if (chance(40)) {
            // A mode switch, by click or by an arrow key on the checked button.
            QRadioButton *before =
                *std::find_if(buttons.begin(), buttons.end(), [](QRadioButton *b) { return b->isChecked(); });
            if (chance(2)) {
                QTest::mouseClick(buttons[std::size_t(pick(3))], Qt::LeftButton);
            } else {
                before->setFocus(Qt::MouseFocusReason);
                const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
                QTest::keyClick(before, keys[pick(4)]);
            }
            if (!before->isChecked()) {
                // A switch empties the result box and evaluates nothing.
                ASSERT_EQ(Result(), QString()) << "step " << step;
                for (const ColourSelector *selector : form->Selectors()) {
                    ASSERT_EQ(selector->currentIndex(), -1) << "step " << step;
                    ASSERT_EQ(selector->currentText(), PromptText.toString()) << "step " << step;
                }
            } else {
                ASSERT_EQ(Result(), untouched) << "step " << step;
            }
        } else if (chance(3000)) {
            // The command opens the dialog once it has returned; it is
            // closed from inside the dialog's own loop.
            QTest::mouseClick(form->MainMenu1, Qt::LeftButton, {}, form->MainMenu1->actionGeometry(form->N3).center());
            bool shown = false;
            QTimer::singleShot(0, AboutForm, [&shown] {
                shown = AboutForm->isVisible();
                AboutForm->close();
            });
            ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown; }, 5000)) << "step " << step;
            ASSERT_FALSE(AboutForm->isVisible()) << "step " << step;
            ASSERT_EQ(Result(), untouched) << "step " << step;
        } else {
            std::vector<ColourSelector *> enabled;
            for (ColourSelector *selector : form->Selectors())
                if (selector->isEnabled())
                    enabled.push_back(selector);
            ColourSelector *selector = enabled[std::size_t(pick(int(enabled.size())))];
            const int indexBefore = selector->currentIndex();
            const QString textBefore = selector->currentText();
            const int action = pick(100);
            Step kind;
            if (action < 1) {
                kind = Step::MousePick;
                PickWithMouse(selector, selector->itemText(pick(selector->count())));
            } else if (action < 55) {
                kind = Step::Typing;
                TypeText(selector, QString(letters[pick(int(letters.size()))]));
            } else if (action < 70) {
                kind = Step::Backspace;
                QTest::keyClick(selector, Qt::Key_Backspace);
            } else if (action < 78) {
                kind = Step::Arrow;
                QTest::keyClick(selector, chance(2) ? Qt::Key_Down : Qt::Key_Up);
            } else if (action < 84) {
                kind = Step::Delete;
                QTest::keyClick(selector, Qt::Key_Delete);
            } else if (action < 92) {
                kind = Step::SelectAll;
                QTest::keyClick(selector, Qt::Key_A, Qt::ControlModifier);
            } else {
                kind = Step::HomeEnd;
                QTest::keyClick(selector, chance(2) ? Qt::Key_Home : Qt::Key_End);
            }
            if (MustEvaluate(kind, indexBefore, selector->currentIndex(), textBefore, selector->currentText()))
                ASSERT_EQ(Result(), LibraryAnswer(*form)) << "step " << step;
            else
                ASSERT_EQ(Result(), untouched) << "step " << step;
        }
        CheckSlots(step);
        if (HasFatalFailure())
            return;
    }
#ifndef KALTRIN_SANITIZED
    const long growth = ResidentBytes() - residentAfterWarmUp;
    EXPECT_LE(growth, 1L << 20) << "grew by " << growth << " bytes";
#else
    (void)residentAfterWarmUp;
#endif
}

} // namespace
