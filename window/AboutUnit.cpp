// The About dialog's layout and handlers.
#include "AboutUnit.h"

#include "window_look.h"

#include "about_addresses.h"
#include "application_errors.h"
#include "layout_helpers.h"
#include "link_label.h"
#include "shell_open.h"
#include "window_fonts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include <array>

TAboutForm *AboutForm = nullptr;

namespace {

const QColor Red(255, 0, 0);
const QColor Navy(0, 0, 128);
const QColor Blue(0, 0, 255);

// The three links: the label, its colour away from the mouse, the address a
// click opens, and the handlers its mouse moves, leaving and clicks run (the
// second web link has no leave handler: moving over its panel resets it).
using Handler = void (TAboutForm::*)();
struct Link {
    QLabel *TAboutForm::*label;
    QColor rest;
    QString address;
    Handler mouseMove, mouseLeave, click;
};

const std::array<Link, 3> &Links()
{
    static const std::array<Link, 3> links = {{
        {&TAboutForm::Label4, Blue, QStringLiteral("mailto:") + AuthorMail(), &TAboutForm::Label4MouseMove,
         &TAboutForm::Label4MouseLeave, &TAboutForm::Label4Click},
        {&TAboutForm::Label1, Navy, QStringLiteral("http://") + PicturesSite(), &TAboutForm::Label1MouseMove,
         &TAboutForm::Label1MouseLeave, &TAboutForm::Label1Click},
        {&TAboutForm::StaticText1, Navy, QStringLiteral("http://") + ResourcesSite(), &TAboutForm::StaticText1MouseMove,
         nullptr, &TAboutForm::StaticText1Click},
    }};
    return links;
}

const Link &LinkOf(QLabel *TAboutForm::*label)
{
    for (const Link &link : Links())
        if (link.label == label)
            return link;
    return Links().front();
}

template <typename Label = QLabel>
Label *MakeText(QWidget *parent, const char *name, const QRect &geometry, const QString &text, const QFont &font,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    Label *label = Make<Label>(parent, name, geometry);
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

void MakeLink(LinkLabel *label, const Link &link, const QString &hint)
{
    SetColour(label, link.rest);
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip(hint);
    label->setMouseTracking(true);
    label->SetTarget(link.address);
}

// Paragraphs that only show text. They take the mouse over themselves, so
// only a panel's free area counts as over the panel.
QLabel *MakeParagraph(QWidget *parent, const char *name, const QRect &geometry, const QString &text, const QFont &font)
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
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(617, 250);
    // The layout's navy and blue texts were drawn for the button face.
    setPalette(LayoutPalette());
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
    Label3 = MakeText(Panel2, "Label3", {112, 32, 55, 13}, QStringLiteral("Версия " KALTRIN_VERSION), font());
    auto *author = MakeText<LinkLabel>(Panel2, "Label4", {64, 48, 0, 0}, QStringLiteral("Автор : команда Kaltrin"),
                                       PixelFont(SansFace, 13, false, false, true));
    Label4 = author;
    Label4->adjustSize();
    MakeLink(author, LinkOf(&TAboutForm::Label4), QStringLiteral("mailto: команда Kaltrin (kaltrin)"));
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
    auto *pictures = MakeText<LinkLabel>(Panel1, "Label1", {2, 2, 229, 21}, PicturesSite(),
                                         PixelFont(SerifFace, 16, false, false, true), Qt::AlignCenter);
    Label1 = pictures;
    MakeLink(pictures, LinkOf(&TAboutForm::Label1), PicturesSite());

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
    auto *resources = MakeText<LinkLabel>(Panel5, "StaticText1", {1, 1, 183, 23}, ResourcesSite(),
                                          PixelFont(SansFace, 13, false, false, true), Qt::AlignCenter);
    StaticText1 = resources;
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MakeLink(resources, LinkOf(&TAboutForm::StaticText1), ResourcesSite());
    Label8 = MakeParagraph(Panel4, "Label8", {24, 200, 249, 25}, QStringLiteral("Посвящается радиолюбителям"),
                           PixelFont(SerifFace, 16, true, true));
    Label8->setWordWrap(false);
    SetColour(Label8, Navy);

    for (const Link &link : Links()) {
        QLabel *label = this->*link.label;
        label->installEventFilter(this);
        // Enter, Space or a screen reader's press open it as a click does.
        connect(static_cast<LinkLabel *>(label), &LinkLabel::Activated, this,
                [this, click = link.click] { Guarded([this, click] { (this->*click)(); }); });
    }
    Panel4->installEventFilter(this);
}

bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    Handler handler = nullptr;
    if (watched == Panel4 && event->type() == QEvent::MouseMove)
        handler = &TAboutForm::Panel4MouseMove;
    for (const Link &link : Links()) {
        if (watched != this->*link.label)
            continue;
        if (event->type() == QEvent::MouseMove) {
            handler = link.mouseMove;
        } else if (event->type() == QEvent::Leave) {
            handler = link.mouseLeave;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // A click: pressed and let go over the link.
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && (this->*link.label)->rect().contains(mouse->position().toPoint()))
                handler = link.click;
        }
    }
    if (handler != nullptr)
        Guarded([this, handler] { (this->*handler)(); });
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::Label1MouseMove()
{
    SetColour(Label1, Red);
}
void TAboutForm::Label1MouseLeave()
{
    SetColour(Label1, LinkOf(&TAboutForm::Label1).rest);
}
void TAboutForm::Label4MouseMove()
{
    SetColour(Label4, Red);
}
void TAboutForm::Label4MouseLeave()
{
    SetColour(Label4, LinkOf(&TAboutForm::Label4).rest);
}
void TAboutForm::StaticText1MouseMove()
{
    SetColour(StaticText1, Red);
}
// Moving over the free area of the panel around the second link resets it.
void TAboutForm::Panel4MouseMove()
{
    SetColour(StaticText1, LinkOf(&TAboutForm::StaticText1).rest);
}

void TAboutForm::Label4Click()
{
    OpenWithShell(QUrl(LinkOf(&TAboutForm::Label4).address));
}
void TAboutForm::Label1Click()
{
    OpenWithShell(QUrl(LinkOf(&TAboutForm::Label1).address));
}
void TAboutForm::StaticText1Click()
{
    OpenWithShell(QUrl(LinkOf(&TAboutForm::StaticText1).address));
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
