// The About dialog, built from the form's table (form/about_form.h), and
// its handlers.
#include "AboutUnit.h"

#include "window_look.h"

#include "about_form.h"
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

namespace form = kaltrin_form;

QColor ColourOf(const form::Colour &c)
{
    return QColor(c.red, c.green, c.blue);
}

QFont FontOf(const form::Font &f)
{
    return PixelFont(f.face.data(), f.pixels, f.bold, f.italic, f.underline);
}

void SetColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The address a link opens: its scheme and its address.
QUrl Target(std::size_t link)
{
    const form::AboutLink &l = form::AboutLinks[link];
    return QUrl(Text(l.scheme) + Text(l.address));
}

QWidget *MakeControl(QWidget *parent, const form::AboutControl &c)
{
    const QRect place(c.place.left, c.place.top, c.place.width, c.place.height);
    switch (c.kind) {
    case form::AboutKind::Panel: return MakePanel(parent, c.name.data(), place);
    case form::AboutKind::InsetPanel: {
        QFrame *panel = Make<QFrame>(parent, c.name.data(), place);
        panel->setFrameStyle(QFrame::Box | QFrame::Raised); // raised outside, lowered inside
        panel->setLineWidth(1);
        panel->setMidLineWidth(0);
        return panel;
    }
    case form::AboutKind::Text:
    case form::AboutKind::Paragraph:
    case form::AboutKind::Link: break;
    }
    QLabel *label = c.kind == form::AboutKind::Link ? Make<LinkLabel>(parent, c.name.data(), place)
                                                    : Make<QLabel>(parent, c.name.data(), place);
    label->setText(Text(c.text));
    label->setFont(FontOf(c.font));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(c.align == form::Align::Centre
                            ? (c.kind == form::AboutKind::Link ? Qt::AlignCenter : Qt::AlignHCenter | Qt::AlignTop)
                            : Qt::AlignLeft | Qt::AlignTop);
    // Paragraphs wrap; they take the mouse over themselves, so only a
    // panel's free area counts as over the panel.
    label->setWordWrap(c.kind == form::AboutKind::Paragraph);
    if (c.place.width == 0)
        label->adjustSize();
    if (c.colour)
        SetColour(label, ColourOf(*c.colour));
    if (c.sunken)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (auto *link = qobject_cast<LinkLabel *>(label)) {
        link->setCursor(Qt::PointingHandCursor);
        link->setToolTip(Text(c.hint));
        link->setMouseTracking(true);
        link->SetTarget(Target(*form::AboutLinkColours::LinkOf(c.name)).toString());
    }
    return label;
}

template <typename Widget>
Widget *Named(QWidget *dialog, const char *name)
{
    return dialog->findChild<Widget *>(QLatin1StringView(name));
}

// The click handler of each link, in the order of the links' table.
using Handler = void (TAboutForm::*)();
constexpr std::array<Handler, 3> Clicks = {&TAboutForm::Label4Click, &TAboutForm::Label1Click,
                                           &TAboutForm::StaticText1Click};

} // namespace

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(Text(form::AboutForm.name));
    setWindowTitle(Text(form::AboutForm.caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(form::AboutForm.clientWidth, form::AboutForm.clientHeight);
    RefuseMaximise(this);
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
    setFont(FontOf(form::DialogFont));
    for (const form::AboutControl &c : form::AboutControls)
        MakeControl(c.parent.empty() ? this : findChild<QWidget *>(Text(c.parent)), c);

    Panel1 = Named<QFrame>(this, "Panel1");
    Panel2 = Named<QFrame>(this, "Panel2");
    Panel3 = Named<QFrame>(this, "Panel3");
    Panel4 = Named<QFrame>(this, "Panel4");
    Panel5 = Named<QFrame>(this, "Panel5");
    Label1 = Named<QLabel>(this, "Label1");
    Label2 = Named<QLabel>(this, "Label2");
    Label3 = Named<QLabel>(this, "Label3");
    Label4 = Named<QLabel>(this, "Label4");
    Label5 = Named<QLabel>(this, "Label5");
    Label6 = Named<QLabel>(this, "Label6");
    Label7 = Named<QLabel>(this, "Label7");
    Label8 = Named<QLabel>(this, "Label8");
    StaticText1 = Named<QLabel>(this, "StaticText1");

    for (std::size_t link = 0; link < form::AboutLinks.size(); ++link) {
        auto *label = Named<LinkLabel>(this, form::AboutLinks[link].control.data());
        label->installEventFilter(this);
        // Enter, Space or a screen reader's press open it as a click does.
        connect(label, &LinkLabel::Activated, this,
                [this, click = Clicks[link]] { Guarded([this, click] { (this->*click)(); }); });
    }
    // Its free area takes the mouse's moves, which reset the second web link.
    Panel4->setMouseTracking(true);
    Panel4->installEventFilter(this);
}

void TAboutForm::ShowColour(std::optional<std::size_t> changed)
{
    if (changed)
        SetColour(Named<QLabel>(this, form::AboutLinks[*changed].control.data()), ColourOf(Colours.Of(*changed)));
}

bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    const QByteArray name = watched->objectName().toLatin1();
    Handler handler = nullptr;
    if (watched == Panel4 && event->type() == QEvent::MouseMove)
        handler = &TAboutForm::Panel4MouseMove;
    if (auto link = form::AboutLinkColours::LinkOf(name.constData())) {
        auto *label = static_cast<QLabel *>(watched);
        if (event->type() == QEvent::MouseMove) {
            ShowColour(Colours.MouseMove(name.constData()));
        } else if (event->type() == QEvent::Leave) {
            ShowColour(Colours.MouseLeave(name.constData()));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // A click: pressed and let go over the link.
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint()))
                handler = Clicks[*link];
        }
    }
    if (handler != nullptr)
        Guarded([this, handler] { (this->*handler)(); });
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::Label1MouseMove()
{
    ShowColour(Colours.MouseMove("Label1"));
}
void TAboutForm::Label1MouseLeave()
{
    ShowColour(Colours.MouseLeave("Label1"));
}
void TAboutForm::Label4MouseMove()
{
    ShowColour(Colours.MouseMove("Label4"));
}
void TAboutForm::Label4MouseLeave()
{
    ShowColour(Colours.MouseLeave("Label4"));
}
void TAboutForm::StaticText1MouseMove()
{
    ShowColour(Colours.MouseMove("StaticText1"));
}
// Moving over the free area of the panel around the second link resets it.
void TAboutForm::Panel4MouseMove()
{
    ShowColour(Colours.MouseMove("Panel4"));
}

void TAboutForm::Label4Click()
{
    OpenWithShell(Target(0));
}
void TAboutForm::Label1Click()
{
    OpenWithShell(Target(1));
}
void TAboutForm::StaticText1Click()
{
    OpenWithShell(Target(2));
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
