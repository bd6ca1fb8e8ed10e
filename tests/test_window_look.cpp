// The windows under a dark desktop palette: every text keeps the contrast
// it was drawn with against its own background (at least 4,5:1, the usual
// minimum for text), because the windows set the light palette the layouts'
// fixed colours were chosen for. The band-slot hint is the picture's alone.
#include "AboutUnit.h"
#include "main_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolTip>

#include <cmath>

namespace {

double Luminance(const QColor &c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DarkPalette()
{
    QPalette dark(QColor(0xEE, 0xEE, 0xEE), QColor(0x2B, 0x2B, 0x2B));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    return dark;
}

class DarkDesktop : public MainWindowTest {
protected:
    void SetUp() override
    {
        saved = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        QApplication::setPalette(saved);
    }

    // Every text of `window` against the background it is drawn on.
    static void ExpectReadable(QWidget *window)
    {
        int checked = 0;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            QPalette::ColorRole text, background;
            if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)) {
                text = QPalette::Text;
                background = QPalette::Base;
            } else if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QMenuBar *>(w)) {
                text = w->foregroundRole();
                background = QPalette::Window;
            } else {
                continue;
            }
            if (auto *label = qobject_cast<QLabel *>(w); label && label->text().isEmpty())
                continue;
            const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
            const double ratio = Contrast(w->palette().color(group, text), w->palette().color(group, background));
            // Disabled controls are greyed out on purpose; their text is still
            // to be read.
            EXPECT_GE(ratio, w->isEnabled() ? 4.5 : 3.0) << w->objectName().toStdString();
            ++checked;
        }
        EXPECT_GT(checked, 5);
    }

    QPalette saved;
};

TEST_F(DarkDesktop, TheMainWindowKeepsItsLightPalette)
{
    ExpectReadable(form.get());
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
}

TEST_F(DarkDesktop, TheAboutDialogKeepsItsLightPalette)
{
    TAboutForm dialog(form.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ExpectReadable(&dialog);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
}

// A hint asked for at `at` (in the picture's coordinates): the text shown.
QString HintAt(QLabel *picture, QPoint at)
{
    // A hint goes after a short fade; the next is asked for once it is gone.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QHelpEvent help(QEvent::ToolTip, at, picture->mapToGlobal(at));
    QApplication::sendEvent(picture, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(MainWindowTest, ThePicturesHintShowsOverThePictureButNotOverTheBandSlots)
{
    QLabel *picture = form->Image1;
    EXPECT_EQ(HintAt(picture, QPoint(20, 50)), QStringLiteral("Вот так он выглядит"));
    for (QLabel *slot : form->BandSlots()) {
        if (!slot->isVisible())
            continue;
        const QPoint centre = picture->mapFrom(form->Panel3, slot->geometry().center());
        EXPECT_EQ(HintAt(picture, centre), QString()) << slot->objectName().toStdString();
    }
    QToolTip::hideText();
}

} // namespace
