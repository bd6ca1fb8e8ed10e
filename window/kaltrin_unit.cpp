// The main window's handlers: start-up, the evaluation cycle and the
// band-count modes.
#include "kaltrin_unit.h"

#include "AboutUnit.h"
#include "application_errors.h"
#include "ColourSelector.h"
#include "ControlColorLines.h"
#include "cp1251.h"
#include "result_announcer.h"
#include "shell_open.h"

#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QToolTip>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    BuildLayout();
    Guarded([this] { FormCreate(); });
    BindHandlers();
}

void TForm1::BindHandlers()
{
    for (ColourSelector *selector : Selectors())
        connect(selector, &ColourSelector::Change, this, GuardedSlot(this, &TForm1::cb1Change));
    // A band-count handler runs when its button becomes checked.
    const std::array<std::pair<QRadioButton *, void (TForm1::*)()>, 3> buttons = {
        {{rb1, &TForm1::rb1Click}, {rb2, &TForm1::rb2Click}, {rb3, &TForm1::rb3Click}}};
    for (const auto &[button, handler] : buttons) {
        button->installEventFilter(this);
        connect(button, &QRadioButton::toggled, this, [this, handler = handler](bool checked) {
            if (checked)
                Guarded([this, handler] { (this->*handler)(); });
        });
    }
    // An emptied result box (a switch) leaves no result to be found.
    connect(mm1, &QPlainTextEdit::textChanged, this, [this] {
        if (mm1->document()->isEmpty())
            Announcer->Announce(QString());
    });
    connect(N1, &QAction::triggered, this, GuardedSlot(this, &TForm1::N1Click));
    connect(N3, &QAction::triggered, this, GuardedSlot(this, &TForm1::N3Click));
    // F10 reaches the menu as Alt alone does: the menu bar's own keyboard
    // mode (arrows move, Enter opens, Escape gives the focus back).
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(focus, &press);
        QApplication::sendEvent(focus, &release);
    });
}

void TForm1::FormCreate()
{
    // The result box and the four-band flags are set first, so that a picture
    // that fails to load (reported in the error box) still leaves "Четыре"
    // and the flags agreeing.
    mm1->clear();
    const BandModeColumn &four = ModeColumn(BandMode::Four);
    FourBands = four.FourBands;
    FiveBands = four.FiveBands;
    SixBands = four.SixBands;
    LoadColorBitmaps(ColorBitmaps);
}

std::array<QLabel *, 6> TForm1::BandSlots() const
{
    return {clLine1, clLine2, clLine3, clLine4, clline5, clLine6};
}

std::array<ColourSelector *, 6> TForm1::Selectors() const
{
    return {cb1, cb2, cb3, cb4, cb5, cb6};
}

void TForm1::cb1Change()
{
    go();
}

void TForm1::go()
{
    BandTexts texts;
    const auto selectors = Selectors();
    for (std::size_t i = 0; i < selectors.size(); ++i)
        texts[i] = ToCp1251(selectors[i]->SelectedText());
    Evaluate(BandNames, texts);
    ::DrawColorLines(*this);
    vivod();
}

void TForm1::vivod()
{
    mm1->clear();
    // The text ends at its first zero byte; only CR LF starts a new line.
    QByteArray bytes(NominalText.text, NominalText.length);
    if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0)
        bytes.truncate(zero);
    QStringList lines = FromCp1251(bytes).split(QStringLiteral("\r\n"));
    for (QString &line : lines) {
        line.replace(u'\r', u' ');
        line.replace(u'\n', u' ');
    }
    mm1->insertPlainText(lines.join(u'\n'));
    mm1->moveCursor(QTextCursor::Start);
    // A screen reader hears each new result wherever the user is.
    Announcer->Announce(lines.join(u' '));
}

void TForm1::rb1Click()
{
    SwitchMode(BandMode::Four);
}
void TForm1::rb2Click()
{
    SwitchMode(BandMode::Five);
}
void TForm1::rb3Click()
{
    SwitchMode(BandMode::Six);
}

void TForm1::SwitchMode(BandMode mode)
{
    kaltrin_form::SwitchMode(mode, *this);
    UpdateBandButtonFocus();
}

void TForm1::EnableFifthAndSixth(bool fifth, bool sixth)
{
    cb5->setEnabled(fifth);
    cb6->setEnabled(sixth);
    clline5->setVisible(fifth);
    clLine6->setVisible(sixth);
}

void TForm1::DrawColorLines()
{
    ::DrawColorLines(*this);
}

void TForm1::FillFourBandLists()
{
    FillMiddleLists(BandMode::Four);
}

void TForm1::FillFiveSixBandLists()
{
    // Five and six bands offer the same lists at the third and fourth positions.
    FillMiddleLists(BandMode::Five);
}

void TForm1::FillMiddleLists(BandMode mode)
{
    const BandModeColumn &column = ModeColumn(mode);
    cb3->SetList(column.PositionLists[2]);
    cb4->SetList(column.PositionLists[3]);
    mm1->clear();
}

void TForm1::ComboResetIndex()
{
    mm1->clear();
    for (ColourSelector *selector : findChildren<ColourSelector *>()) {
        selector->SelectNone();
        selector->SetFieldText(PromptText.toString());
    }
}

void TForm1::N1Click()
{
    OpenWithShell(WorkingDirectoryFile(QStringLiteral("Kaltrin.doc")));
}

void TForm1::N3Click()
{
    // The modal dialog runs after the command returns, so that whatever
    // triggered it (a click, a key, a screen reader's action) gets its
    // answer at once.
    if (AboutForm != nullptr)
        QMetaObject::invokeMethod(
            AboutForm, [] { Guarded([] { AboutForm->exec(); }); }, Qt::QueuedConnection);
}

// Only the checked band-count button is reached with Tab.
void TForm1::UpdateBandButtonFocus()
{
    for (QRadioButton *button : {rb1, rb2, rb3})
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image1 && event->type() == QEvent::ToolTip) {
        const QPoint at = static_cast<QHelpEvent *>(event)->pos();
        for (QLabel *slot : BandSlots()) {
            if (slot->isVisible() && slot->geometry().contains(Image1->mapTo(Panel3, at))) {
                QToolTip::hideText();
                event->ignore();
                return true;
            }
        }
    }
    // The arrow keys move among the band-count buttons, round from the last
    // to the first and back, checking the button they move to.
    if (event->type() == QEvent::KeyPress) {
        const std::array<QRadioButton *, 3> buttons = {rb1, rb2, rb3};
        const auto at = std::find(buttons.begin(), buttons.end(), watched);
        const int key = static_cast<QKeyEvent *>(event)->key();
        int step = 0;
        if (key == Qt::Key_Right || key == Qt::Key_Down)
            step = 1;
        else if (key == Qt::Key_Left || key == Qt::Key_Up)
            step = -1;
        if (at != buttons.end() && step != 0) {
            const auto index = (at - buttons.begin() + step + 3) % 3;
            QRadioButton *next = buttons[std::size_t(index)];
            next->setFocus(Qt::OtherFocusReason);
            next->setChecked(true);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!Placed) {
        Placed = true;
        if (const QScreen *screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
}
