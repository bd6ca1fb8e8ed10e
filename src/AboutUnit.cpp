// The About dialog's layout and handlers.
#include "AboutUnit.h"

#include "application_errors.h"
#include "layout_helpers.h"
#include "shell_open.h"
#include "window_fonts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

TAboutForm *AboutForm = nullptr;

namespace {

const QColor Red(255, 0, 0);
const QColor Navy(0, 0, 128);
const QColor Blue(0, 0, 255);

// Build-time settings: the authors' mail and the two sites the links show.
const QString AuthorMail = QStringLiteral(KALTRIN_AUTHOR_MAIL);
const QString PicturesSite = QStringLiteral(KALTRIN_PICTURES_SITE);
const QString ResourcesSite = QStringLiteral(KALTRIN_RESOURCES_SITE);

QLabel *MakeText(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                 const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    QLabel *label = Make<QLabel>(parent, name, geometry);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void SetColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel *MakeLink(QLabel *label, const QColor &colour, const QString &hint)
{
    SetColour(label, colour);
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip(hint);
    label->setMouseTracking(true);
    return label;
}

// Paragraphs that only show text. They take the mouse over themselves, so
// only a panel's free area counts as over the panel.
QLabel *MakeParagraph(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                      const QFont &font)
{
    QLabel *label = MakeText(parent, name, geometry, text, font);
    label->setWordWrap(true);
    return label;
}

} // namespace

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("О программе"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(617, 250);
}

void TAboutForm::setVisible(bool visible)
{
    // The controls are made when the dialog is first shown, which keeps
    // them out of the program's start.
    if (visible && Panel2 == nullptr)
        BuildLayout();
    // The first showing is centred over the main window; later ones come
    // back where the dialog was when it was hidden, wherever the user (or
    // the window manager) had put it. QDialog centres every showing unless
    // the program itself placed the window.
    if (!visible && isVisible())
        LastPlace = pos();
    else if (visible && !isVisible() && LastPlace)
        move(*LastPlace);
    QDialog::setVisible(visible);
}

void TAboutForm::BuildLayout()
{
    setFont(PixelFont(SansFace, 11));

    Panel2 = MakePanel(this, "Panel2", {8, 8, 297, 113});
    Label2 = MakeText(Panel2, "Label2", {33, 8, 240, 19}, QStringLiteral("Kaltrin"),
                      PixelFont(SerifFace, 16, true, true), Qt::AlignHCenter | Qt::AlignTop);
    Label3 = MakeText(Panel2, "Label3", {112, 32, 55, 13}, QStringLiteral("Версия 2.0"), font());
    Label4 = MakeText(Panel2, "Label4", {64, 48, 0, 0}, QStringLiteral("Автор : команда Kaltrin"),
                      PixelFont(SansFace, 13, false, false, true));
    Label4->adjustSize();
    MakeLink(Label4, Blue, QStringLiteral("mailto: команда Kaltrin (kaltrin)"));
    Label5 = MakeText(Panel2, "Label5", {104, 72, 0, 0}, QStringLiteral("Россия, 2026"), font());
    Label5->adjustSize();

    Panel3 = MakePanel(this, "Panel3", {8, 128, 297, 113});
    Label6 = MakeParagraph(Panel3, "Label6", {8, 4, 281, 77},
                           QStringLiteral("Рисунки резистора и цветных полос нарисованы собственным "
                                          "генератором программы по стандартной цветовой маркировке "
                                          "резисторов (IEC 60062). Сам стандарт можно найти на сайте:"),
                           font());
    Panel1 = Make<QFrame>(Panel3, "Panel1", {32, 85, 233, 25});
    Panel1->setFrameStyle(QFrame::Box | QFrame::Raised); // raised outside, lowered inside
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
    Label1 = MakeText(Panel1, "Label1", {2, 2, 229, 21}, PicturesSite,
                      PixelFont(SerifFace, 16, false, false, true), Qt::AlignCenter);
    MakeLink(Label1, Navy, PicturesSite);

    Panel4 = MakePanel(this, "Panel4", {312, 8, 297, 233});
    Panel4->setMouseTracking(true);
    Label7 = MakeParagraph(Panel4, "Label7", {8, 8, 281, 97},
                           QStringLiteral("Номинал резистора определяет библиотека "
                                          "libKaltrin_Library_2.so. Программа распространяется "
                                          "бесплатно. Исходные тексты прежних версий можно получить "
                                          "у авторов по почте. Полезные материалы по "
                                          "программированию на Qt:"),
                           font());
    Panel5 = MakePanel(Panel4, "Panel5", {56, 136, 185, 25});
    StaticText1 = MakeText(Panel5, "StaticText1", {1, 1, 183, 23}, ResourcesSite,
                           PixelFont(SansFace, 13, false, false, true), Qt::AlignCenter);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MakeLink(StaticText1, Navy, ResourcesSite);
    Label8 = MakeParagraph(Panel4, "Label8", {24, 200, 249, 25},
                           QStringLiteral("Посвящается радиолюбителям"),
                           PixelFont(SerifFace, 16, true, true));
    Label8->setWordWrap(false);
    SetColour(Label8, Navy);

    for (QWidget *watched : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label4),
                             static_cast<QWidget *>(StaticText1), static_cast<QWidget *>(Panel4)})
        watched->installEventFilter(this);
}

bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    using Handler = void (TAboutForm::*)();
    Handler handler = nullptr;
    switch (event->type()) {
    case QEvent::MouseMove:
        handler = watched == Label1       ? &TAboutForm::Label1MouseMove
                  : watched == Label4     ? &TAboutForm::Label4MouseMove
                  : watched == StaticText1 ? &TAboutForm::StaticText1MouseMove
                  : watched == Panel4     ? &TAboutForm::Panel4MouseMove
                                          : nullptr;
        break;
    case QEvent::Leave:
        handler = watched == Label1 ? &TAboutForm::Label1MouseLeave
                  : watched == Label4 ? &TAboutForm::Label4MouseLeave
                                      : nullptr;
        break;
    case QEvent::MouseButtonRelease: {
        // A click: pressed and let go over the link.
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = static_cast<QWidget *>(watched);
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint()))
            handler = watched == Label1       ? &TAboutForm::Label1Click
                      : watched == Label4     ? &TAboutForm::Label4Click
                      : watched == StaticText1 ? &TAboutForm::StaticText1Click
                                              : nullptr;
        break;
    }
    default:
        break;
    }
    if (handler != nullptr)
        Guarded([this, handler] { (this->*handler)(); });
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::Label1MouseMove() { SetColour(Label1, Red); }
void TAboutForm::Label1MouseLeave() { SetColour(Label1, Navy); }
void TAboutForm::Label4MouseMove() { SetColour(Label4, Red); }
void TAboutForm::Label4MouseLeave() { SetColour(Label4, Blue); }
void TAboutForm::StaticText1MouseMove() { SetColour(StaticText1, Red); }
// The second link has no leave handler: moving over the panel around it resets it.
void TAboutForm::Panel4MouseMove() { SetColour(StaticText1, Navy); }

void TAboutForm::Label4Click()
{
    OpenWithShell(QUrl(QStringLiteral("mailto:") + AuthorMail));
}

void TAboutForm::Label1Click()
{
    OpenWithShell(QUrl(QStringLiteral("http://") + Label1->text()));
}

void TAboutForm::StaticText1Click()
{
    OpenWithShell(QUrl(QStringLiteral("http://") + StaticText1->text()));
}

void TAboutForm::FormClose()
{
    setResult(QDialog::Accepted);
}

void TAboutForm::closeEvent(QCloseEvent *event)
{
    // However it is closed, the showing ends with OK and the dialog is kept.
    Guarded([this] { FormClose(); });
    event->accept();
    done(result());
}

void TAboutForm::keyPressEvent(QKeyEvent *event)
{
    // No keys of its own: Escape and Enter do nothing here.
    event->ignore();
}
