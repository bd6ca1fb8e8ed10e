// The main window's layout: every control with its place, size, caption,
// font, list and start state. Positions are relative to the parent control.
#include "kaltrin_unit.h"
#include "result_announcer.h"

#include "ColourSelector.h"
#include "application_errors.h"
#include "jpeg_picture.h"
#include "kaltrin_error.h"
#include "layout_helpers.h"
#include "window_fonts.h"
#include "window_look.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextOption>

namespace {

constexpr QSize ClientSize(632, 341);

// A label sized to its text unless a size is given.
QLabel *MakeLabel(QWidget *parent, const char *name, QPoint at, QStringView text, const QFont &font, QSize size = {})
{
    QLabel *label = Make<QLabel>(parent, name, QRect(at, size));
    label->setText(text.toString());
    label->setFont(font);
    if (!size.isValid())
        label->adjustSize();
    return label;
}

QRadioButton *MakeBandButton(QWidget *parent, const char *name, const QRect &geometry, QStringView caption)
{
    QRadioButton *button = Make<QRadioButton>(parent, name, geometry);
    button->setText(caption.toString());
    button->setFont(PixelFont(SansFace, 13));
    return button;
}

QLabel *MakeBandSlot(QWidget *parent, const char *name, const QRect &geometry)
{
    // The picture is drawn unscaled from the slot's top-left corner and
    // clipped to the slot; where there is none the resistor shows through.
    QLabel *slot = Make<QLabel>(parent, name, geometry);
    slot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    slot->setAttribute(Qt::WA_TransparentForMouseEvents);
    return slot;
}

// The resistor picture built into the program; throws KaltrinError when it
// is missing or cannot be decoded.
QPixmap ResistorPicture()
{
    QFile file(QStringLiteral(":/kaltrin/resistor.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        throw KaltrinError(QStringLiteral("The resistor picture is missing from the program"));
    return QPixmap::fromImage(DecodeJpeg(file.readAll()));
}

} // namespace

void TForm1::BuildLayout()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kaltrin"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(PixelFont(SansFace, 11));
    setPalette(LayoutPalette());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(ClientSize);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const QFont captionFont = PixelFont(SansFace, 13);

    Panel1 = MakePanel(client, "Panel1", {0, 0, 632, 57});
    Label1 = MakeLabel(Panel1, "Label1", {224, 8}, u"Количество цветных полос", captionFont, {177, 16});
    rb1 = MakeBandButton(Panel1, "rb1", {8, 32, 73, 17}, u"Четыре");
    rb2 = MakeBandButton(Panel1, "rb2", {288, 32, 57, 17}, u"Пять");
    rb3 = MakeBandButton(Panel1, "rb3", {560, 32, 65, 17}, u"Шесть");
    rb1->setChecked(true);
    MarkAsGroup(Panel1, Label1->text());

    Panel2 = MakePanel(client, "Panel2", {0, 57, 632, 88});
    Label3 = MakeLabel(Panel2, "Label3", {272, 8}, u"Цвета полос", captionFont, {82, 16});
    const QFont windowFont = font();
    Label4 = MakeLabel(Panel2, "Label4", {8, 40}, u"Первая полоса", windowFont);
    Label5 = MakeLabel(Panel2, "Label5", {112, 40}, u"Вторая полоса", windowFont);
    Label6 = MakeLabel(Panel2, "Label6", {216, 40}, u"Третья полоса", windowFont);
    Label7 = MakeLabel(Panel2, "Label7", {320, 40}, u"Четвёртая полоса", windowFont);
    Label8 = MakeLabel(Panel2, "Label8", {424, 40}, u"Пятая полоса", windowFont);
    Label9 = MakeLabel(Panel2, "Label9", {528, 40}, u"Шестая полоса", windowFont);

    // Created in the order the window owns them, which is also the Tab order.
    struct SelectorPlace {
        ColourSelector *&selector;
        const char *name;
        int left;
        std::span<const QStringView> list;
        QLabel *caption;
    };
    const SelectorPlace selectors[] = {
        {cb1, "cb1", 8, FirstDigitColors, Label4},  {cb3, "cb3", 216, MultiplierColors, Label6},
        {cb2, "cb2", 112, DigitColors, Label5},     {cb6, "cb6", 528, TempCoefColors, Label9},
        {cb5, "cb5", 424, ToleranceColors, Label8}, {cb4, "cb4", 320, ToleranceColors, Label7},
    };
    for (const SelectorPlace &place : selectors) {
        place.selector = Make<ColourSelector>(Panel2, place.name, {place.left, 56, 97, 21});
        place.selector->SetList(place.list);
        place.selector->SetFieldText(PromptText.toString());
        // Each caption names its selector for a screen reader, as its buddy
        // (the labelled-by relation) and by name, on the field too, which is
        // what takes the focus.
        place.caption->setBuddy(place.selector);
        place.selector->setAccessibleName(place.caption->text());
        place.selector->lineEdit()->setAccessibleName(place.caption->text());
    }
    cb5->setEnabled(false);
    cb6->setEnabled(false);

    Panel3 = MakePanel(client, "Panel3", {0, 145, 632, 120});
    Image1 = Make<QLabel>(Panel3, "Image1", {80, 8, 471, 103});
    // A picture that cannot be shown is reported; the window goes on without it.
    Guarded([this] { Image1->setPixmap(ResistorPicture()); });
    Image1->resize(Image1->pixmap().isNull() ? QSize(471, 103) : Image1->pixmap().size());
    Image1->setToolTip(QStringLiteral("Вот так он выглядит"));
    Image1->setAccessibleName(QStringLiteral("Резистор с выбранными полосами"));
    // What it shows, kept by DrawColorLines.
    Image1->setAccessibleDescription(QStringLiteral("Полосы не выбраны"));
    // The hint is the picture's; the band slots lying over it have none.
    Image1->installEventFilter(this);
    // The slots are made after the picture, so they lie over it.
    clLine1 = MakeBandSlot(Panel3, "clLine1", {224, 27, 13, 62});
    clLine2 = MakeBandSlot(Panel3, "clLine2", {264, 35, 16, 46});
    clLine3 = MakeBandSlot(Panel3, "clLine3", {296, 35, 16, 46});
    clLine4 = MakeBandSlot(Panel3, "clLine4", {328, 35, 16, 46});
    clline5 = MakeBandSlot(Panel3, "clline5", {360, 35, 16, 46});
    clLine6 = MakeBandSlot(Panel3, "clLine6", {400, 27, 13, 62});
    clline5->hide();
    clLine6->hide();

    Panel4 = MakePanel(client, "Panel4", {0, 265, 632, 72});
    Label2 = MakeLabel(Panel4, "Label2", {280, 3}, u"Результат", captionFont, {70, 16});
    Panel5 = MakePanel(Panel4, "Panel5", {1, 24, 630, 47});
    mm1 = Make<QPlainTextEdit>(Panel5, "mm1", {0, 0, 630, 47});
    mm1->setFont(PixelFont(SansFace, 32));
    mm1->setReadOnly(true);
    mm1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    mm1->setFocusPolicy(Qt::StrongFocus);
    mm1->setTabChangesFocus(true);
    mm1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mm1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mm1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mm1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    mm1->document()->setDocumentMargin(1);
    QTextOption centred = mm1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    mm1->document()->setDefaultTextOption(centred);
    mm1->setAccessibleName(Label2->text());

    Announcer = new ResultAnnouncer(centralWidget() ? centralWidget() : this);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    N1 = MainMenu1->addAction(QStringLiteral("Дополнительная информация "));
    N1->setObjectName(QStringLiteral("N1"));
    N3 = MainMenu1->addAction(QStringLiteral("О программе"));
    N3->setObjectName(QStringLiteral("N3"));
    setMenuBar(MainMenu1);

    // Tab: the checked band-count button, then the selectors in the order the
    // window owns them, then the result box.
    setTabOrder(rb1, rb2);
    setTabOrder(rb2, rb3);
    QWidget *previous = rb3;
    for (const SelectorPlace &place : selectors) {
        setTabOrder(previous, place.selector);
        previous = place.selector;
    }
    setTabOrder(previous, mm1);
    UpdateBandButtonFocus();
}
