// The menu commands and the About dialog, driven with the mouse and keys:
// modal showing ending with OK, hover colours, the links' addresses (through
// a recording URL handler) and the dialog's place between showings.
#include "AboutUnit.h"
#include "main_window_fixture.h"
#include "widget_driving.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QImage>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QMenuBar>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Stands in for the desktop's open action.
// A stand-in xdg-open first on PATH: it records what it is asked to open
// and exits with the status the test sets.
class RecordingOpener {
public:
    RecordingOpener() : oldPath(qgetenv("PATH"))
    {
        QFile script(folder.filePath(QStringLiteral("xdg-open")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened\"\n"
                     "exit \"$(cat \"$(dirname \"$0\")/status\" 2>/dev/null || echo 0)\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", folder.path().toLocal8Bit() + ':' + oldPath);
    }
    ~RecordingOpener() { qputenv("PATH", oldPath); }

    void setStatus(int status)
    {
        QFile file(folder.filePath(QStringLiteral("status")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(status));
    }

    // What it was asked to open, once it has been asked `count` times.
    QStringList opened(int count) const
    {
        QStringList lines;
        // The caller compares what came; a shortfall shows there.
        (void)QTest::qWaitFor([&] {
            QFile file(folder.filePath(QStringLiteral("opened")));
            lines = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                                   : QStringList();
            return lines.size() >= count;
        });
        return lines;
    }

private:
    QTemporaryDir folder;
    QByteArray oldPath;
};

// Runs a function once, from the event loop, after `widget` is shown; gone
// with its scope, so a showing that never comes runs nothing later.
class WhenShown : public QObject {
public:
    WhenShown(QWidget *widget, std::function<void()> run) : widget(widget), run(std::move(run))
    {
        widget->installEventFilter(this);
    }
    ~WhenShown() override { widget->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget && event->type() == QEvent::Show && run)
            QMetaObject::invokeMethod(
                this, [this] { std::exchange(run, nullptr)(); }, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget *widget;
    std::function<void()> run;
};

const QColor Red(255, 0, 0);
const QColor Navy(0, 0, 128);
const QColor Blue(0, 0, 255);

// Moves the mouse over `widget` through its window, as the pointer does.
void HoverTo(QWidget *widget, QPoint at)
{
    QWidget *window = widget->window();
    QTest::mouseMove(window->windowHandle(), widget->mapTo(window, at));
}

QColor TextColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

class AboutTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        AboutForm = new TAboutForm(form.get());
        dialog = AboutForm;
    }
    void TearDown() override { AboutForm = nullptr; }

    void ClickMenu(QAction *action)
    {
        QTest::mouseClick(form->MainMenu1, Qt::LeftButton, {}, form->MainMenu1->actionGeometry(action).center());
    }

    // Opens the dialog from the menu, runs `inside` while it is shown (inside
    // its modal loop), and closes it with its close box; returns the
    // showing's result. A menu command that shows nothing leaves `inside`
    // unrun, and that fails the test.
    template <typename Inside>
    int ShowAbout(Inside inside)
    {
        int result = -1;
        bool ran = false;
        WhenShown watcher(dialog, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            EXPECT_EQ(QApplication::activeModalWidget(), dialog);
            inside();
            ran = true;
            dialog->close();
        });
        QObject::connect(
            dialog, &QDialog::finished, dialog, [&](int r) { result = r; }, Qt::SingleShotConnection);
        ClickMenu(form->N3);
        // The command returns before the dialog runs.
        EXPECT_FALSE(ran);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ran; })) << "the menu command did not show the About dialog";
        EXPECT_FALSE(dialog->isVisible());
        return result;
    }

    TAboutForm *dialog = nullptr;
    RecordingOpener opener;
};

TEST_F(AboutTest, IsMadeHiddenWithItsLayout)
{
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("О программе"));
    ShowAbout([] {});
    EXPECT_EQ(dialog->size(), QSize(617, 250));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog->Panel4->geometry(), QRect(312, 8, 297, 233));
    EXPECT_EQ(dialog->Label2->text(), QStringLiteral("Kaltrin"));
    EXPECT_EQ(dialog->Label3->text(), QStringLiteral("Версия " KALTRIN_VERSION));
    EXPECT_TRUE(dialog->Label4->text().startsWith(QStringLiteral("Автор : ")));
    EXPECT_EQ(TextColour(dialog->Label1), Navy);
    EXPECT_EQ(TextColour(dialog->Label4), Blue);
    EXPECT_EQ(TextColour(dialog->StaticText1), Navy);
    // Every text fits its area.
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        const QSize needed =
            label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
        EXPECT_LE(needed.height(), label->height() + 2) << label->objectName().toStdString();
        EXPECT_LE(needed.width(), label->width() + 2) << label->objectName().toStdString();
    }
}

TEST_F(AboutTest, ShowsModallyAndTheCloseBoxGivesOk)
{
    bool blocked = false;
    const int result = ShowAbout([&] { blocked = !form->isEnabled() || QApplication::activeModalWidget() == dialog; });
    EXPECT_TRUE(blocked);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog->result(), 1);
}

TEST_F(AboutTest, EscapeAndEnterDoNothing)
{
    bool stillShown = false;
    ShowAbout([&] {
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTest::keyClick(dialog, Qt::Key_Return);
        stillShown = dialog->isVisible();
    });
    EXPECT_TRUE(stillShown);
}

// Each link turns red under the mouse and back to its own colour over the
// area that resets it; the panel right around the second link does not.
TEST_F(AboutTest, LinksLightUpUnderTheMouse)
{
    ShowAbout([&] {
        const struct {
            QLabel *link;
            QWidget *resetting;
            QPoint at;
            QColor rest;
        } links[] = {
            {dialog->Label1, dialog->Panel3, {5, 5}, Navy},
            {dialog->Label4, dialog->Panel2, {5, 5}, Blue},
            {dialog->StaticText1, dialog->Panel4, {150, 120}, Navy},
        };
        for (const auto &l : links) {
            const std::string name = l.link->objectName().toStdString();
            HoverTo(l.link, l.link->rect().center());
            EXPECT_EQ(TextColour(l.link), Red) << name;
            HoverTo(l.resetting, l.at);
            EXPECT_EQ(TextColour(l.link), l.rest) << name;
        }
        HoverTo(dialog->StaticText1, dialog->StaticText1->rect().center());
        HoverTo(dialog->Panel5, QPoint(1, 1));
        EXPECT_EQ(TextColour(dialog->StaticText1), Red) << "only the panel around resets it";
    });
}

TEST_F(AboutTest, OnlyTheFreeAreaOfTheInformationPanelResetsTheSecondLink)
{
    ShowAbout([&] {
        for (QLabel *paragraph : {dialog->Label7, dialog->Label8}) {
            HoverTo(dialog->StaticText1, dialog->StaticText1->rect().center());
            ASSERT_EQ(TextColour(dialog->StaticText1), Red);
            HoverTo(paragraph, paragraph->rect().center());
            EXPECT_EQ(TextColour(dialog->StaticText1), Red) << paragraph->objectName().toStdString();
            HoverTo(dialog->Panel4, QPoint(150, 120));
            EXPECT_EQ(TextColour(dialog->StaticText1), Navy) << paragraph->objectName().toStdString();
        }
    });
}

TEST_F(AboutTest, ALinkLeftRedStaysRedAtTheNextShowing)
{
    ShowAbout([&] {
        HoverTo(dialog->StaticText1, dialog->StaticText1->rect().center());
        HoverTo(dialog, QPoint(dialog->width() + 40, 120)); // straight out of the dialog
        EXPECT_EQ(TextColour(dialog->StaticText1), Red);
    });
    ShowAbout([&] {
        EXPECT_EQ(TextColour(dialog->StaticText1), Red);
        HoverTo(dialog->Panel4, QPoint(150, 120));
        EXPECT_EQ(TextColour(dialog->StaticText1), Navy);
    });
}

TEST_F(AboutTest, LinksOpenTheirAddresses)
{
    ShowAbout([&] {
        QTest::mouseClick(dialog->Label4, Qt::LeftButton);
        QTest::mouseClick(dialog->Label1, Qt::LeftButton);
        QTest::mouseClick(dialog->StaticText1, Qt::LeftButton);
        QTest::mouseClick(dialog->Label8, Qt::LeftButton);
    });
    // Each opener runs on its own, so they may come in any order.
    QStringList opened = opener.opened(3);
    opened.sort();
    QStringList expected{QStringLiteral("mailto:" KALTRIN_AUTHOR_MAIL), QStringLiteral("http://" KALTRIN_PICTURES_SITE),
                         QStringLiteral("http://" KALTRIN_RESOURCES_SITE)};
    expected.sort();
    EXPECT_EQ(opened, expected);
}

TEST_F(AboutTest, ReopensWhereTheUserLeftIt)
{
    QPoint first;
    ShowAbout([&] {
        first = dialog->frameGeometry().center();
        // Moved as the window system moves it, not through the widget.
        dialog->windowHandle()->setFramePosition(QPoint(37, 41));
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->pos() == QPoint(37, 41); }));
    });
    // Centred over the main window the first time.
    EXPECT_LE((first - form->frameGeometry().center()).manhattanLength(), 40);
    QPoint second;
    ShowAbout([&] { second = dialog->pos(); });
    EXPECT_EQ(second, QPoint(37, 41));
}

TEST_F(AboutTest, InformationCommandOpensTheWorkingDirectorysDocument)
{
    const QUrl expected = QUrl::fromLocalFile(QDir(folder.path()).canonicalPath() + QStringLiteral("/Kaltrin.doc"));
    ErrorBoxWatcher watcher;
    ClickMenu(form->N1); // no document here: the desktop tells, we do not
    folder.write(QStringLiteral("Kaltrin.doc"), "doc");
    ClickMenu(form->N1);
    const QStringList opened = opener.opened(2);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], expected.toLocalFile());
    EXPECT_EQ(opened[1], opened[0]);
    QTest::qWait(50);
    EXPECT_TRUE(watcher.boxes.empty());
}

// The links by keyboard: Tab goes round the three, each shows its focus
// mark, Enter and Space open it; Escape still does nothing.
TEST_F(AboutTest, LinksWorkFromTheKeyboard)
{
    ShowAbout([&] {
        std::vector<QString> reached;
        for (int i = 0; i < 3; ++i) {
            QWidget *focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            reached.push_back(focus->objectName());
            const QImage unfocused = [&] {
                focus->clearFocus();
                return focus->grab().toImage();
            }();
            focus->setFocus(Qt::TabFocusReason);
            EXPECT_NE(focus->grab().toImage(), unfocused) << "no focus mark on " << focus->objectName().toStdString();
            QTest::keyClick(focus, i == 1 ? Qt::Key_Space : Qt::Key_Return);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        std::sort(reached.begin(), reached.end());
        EXPECT_EQ(reached, (std::vector<QString>{QStringLiteral("Label1"), QStringLiteral("Label4"),
                                                 QStringLiteral("StaticText1")}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible());
    });
    EXPECT_EQ(opener.opened(3).size(), 3);
}

// A screen reader finds each link as a link, with its address and a press
// action that opens it.
TEST_F(AboutTest, LinksAreLinksForAScreenReader)
{
    ShowAbout([&] {
        for (const auto &[label, address] :
             {std::pair{dialog->Label4, QStringLiteral("mailto:" KALTRIN_AUTHOR_MAIL)},
              std::pair{dialog->Label1, QStringLiteral("http://" KALTRIN_PICTURES_SITE)},
              std::pair{dialog->StaticText1, QStringLiteral("http://" KALTRIN_RESOURCES_SITE)}}) {
            QAccessibleInterface *link = QAccessible::queryAccessibleInterface(label);
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->role(), QAccessible::Link);
            EXPECT_TRUE(link->state().focusable);
            EXPECT_EQ(link->text(QAccessible::Description), address);
            EXPECT_EQ(link->text(QAccessible::Name), label->text());
            QAccessibleActionInterface *actions = link->actionInterface();
            ASSERT_NE(actions, nullptr);
            EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        QAccessible::queryAccessibleInterface(dialog->Label1)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // The action returns before the link opens.
        QTest::qWait(0);
    });
    EXPECT_EQ(opener.opened(1), QStringList{QStringLiteral("http://" KALTRIN_PICTURES_SITE)});
}

// When the desktop has no program for the target, the error box names it.
TEST_F(AboutTest, AnOpenTheDesktopCannotDoIsShown)
{
    opener.setStatus(3);
    ErrorBoxWatcher watcher;
    ClickMenu(form->N1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher.boxes.empty(); }));
    EXPECT_EQ(watcher.boxes[0].text, QStringLiteral("Не удалось открыть «%1»: нет программы, которая его откроет.")
                                         .arg(QDir::current().absoluteFilePath(QStringLiteral("Kaltrin.doc"))));
    EXPECT_EQ(opener.opened(1).size(), 1);
}

// With no program to open a target (no xdg-open on the PATH), every click
// that opens something says so in the error box, naming the target.
TEST_F(MainWindowTest, ATargetThatCannotBeOpenedIsReportedInTheErrorBox)
{
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir nothing;
    qputenv("PATH", QFile::encodeName(nothing.path()));
    ErrorBoxWatcher watcher;
    QTest::mouseClick(form->MainMenu1, Qt::LeftButton, {}, form->MainMenu1->actionGeometry(form->N1).center());
    TAboutForm about(form.get());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(about.Label1, Qt::LeftButton);
    QTest::mouseClick(about.Label4, Qt::LeftButton);
    about.close();
    qputenv("PATH", path);
    const QString document = QDir(folder.path()).absoluteFilePath(QStringLiteral("Kaltrin.doc"));
    ASSERT_EQ(watcher.boxes.size(), 3u);
    EXPECT_EQ(watcher.boxes[0].text,
              QStringLiteral("Не удалось открыть «%1»: нет программы, которая его откроет.").arg(document));
    EXPECT_EQ(watcher.boxes[1].text, QStringLiteral("Не удалось открыть «http://" KALTRIN_PICTURES_SITE
                                                    "»: нет программы, которая его откроет."));
    EXPECT_EQ(watcher.boxes[2].text, QStringLiteral("Не удалось открыть «mailto:" KALTRIN_AUTHOR_MAIL
                                                    "»: нет программы, которая его откроет."));
    EXPECT_EQ(watcher.boxes[0].icon, QMessageBox::Critical);
}

} // namespace
