// What assistive technology learns of the main window, through Qt's
// accessibility interfaces as a screen reader's bridge asks for it: every
// control's name and role, the labelled-by relation from each column caption
// to its selector and the band-count group. (That a new result is announced
// needs a listening screen reader, which the offscreen platform has not: the
// X server suite hears it through AT-SPI.)
#include "main_window_fixture.h"
#include "result_announcer.h"
#include "widget_driving.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QRadioButton>

#include <vector>

namespace {

struct Control {
    const char *object;
    const char *name;
    QAccessible::Role role;
    const char *labelledBy; // the caption naming it, or nullptr
};

void PrintTo(const Control &c, std::ostream *os)
{
    *os << c.object;
}

class Accessible : public MainWindowTest, public ::testing::WithParamInterface<Control> {};

TEST_P(Accessible, HasItsNameRoleAndCaption)
{
    const Control &c = GetParam();
    auto *widget = form->findChild<QWidget *>(QString::fromLatin1(c.object));
    ASSERT_NE(widget, nullptr);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), c.role);
    // Qt names a combo box on Linux by its text, as the desktop's screen
    // readers expect, and leaves its name to the caption that labels it.
    if (c.role != QAccessible::ComboBox) {
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), c.name);
    }
    if (c.labelledBy != nullptr) {
        std::vector<std::string> labels, names;
        for (const auto &[other, relation] : iface->relations(QAccessible::Label)) {
            labels.push_back(other->object()->objectName().toStdString());
            names.push_back(other->text(QAccessible::Name).toStdString());
        }
        EXPECT_EQ(labels, std::vector<std::string>{c.labelledBy});
        EXPECT_EQ(names, std::vector<std::string>{c.name});
    }
    // The field inside a selector, which takes the focus, is named alike.
    if (auto *selector = qobject_cast<ColourSelector *>(widget)) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(selector->lineEdit())->text(QAccessible::Name).toStdString(),
                  c.name);
    }
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, Accessible,
    ::testing::Values(Control{"cb1", "Первая полоса", QAccessible::ComboBox, "Label4"},
                      Control{"cb2", "Вторая полоса", QAccessible::ComboBox, "Label5"},
                      Control{"cb3", "Третья полоса", QAccessible::ComboBox, "Label6"},
                      Control{"cb4", "Четвёртая полоса", QAccessible::ComboBox, "Label7"},
                      Control{"cb5", "Пятая полоса", QAccessible::ComboBox, "Label8"},
                      Control{"cb6", "Шестая полоса", QAccessible::ComboBox, "Label9"},
                      Control{"rb1", "Четыре", QAccessible::RadioButton, nullptr},
                      Control{"rb2", "Пять", QAccessible::RadioButton, nullptr},
                      Control{"rb3", "Шесть", QAccessible::RadioButton, nullptr},
                      Control{"Panel1", "Количество цветных полос", QAccessible::Grouping, nullptr},
                      Control{"Image1", "Резистор с выбранными полосами", QAccessible::Graphic, nullptr},
                      Control{"mm1", "Результат", QAccessible::EditableText, nullptr}),
    [](const auto &info) { return std::string(info.param.object); });

TEST_F(MainWindowTest, TheBandCountButtonsAreInTheirGroup)
{
    QAccessibleInterface *group = QAccessible::queryAccessibleInterface(form->Panel1);
    for (QRadioButton *button : {form->rb1, form->rb2, form->rb3})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->parent(), group) << button->objectName().toStdString();
}

} // namespace

namespace {

// The picture tells which colours it shows, in band order, and each band
// slot is named by its position and colour, after every pick.
TEST_F(MainWindowTest, ThePictureNamesItsBands)
{
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(form->Image1);
    EXPECT_EQ(picture->text(QAccessible::Description).toStdString(), "Полосы не выбраны");
    const std::pair<ColourSelector *, const char *> picks[] = {
        {form->cb1, "Жёлтый"}, {form->cb2, "Фиолетовый"}, {form->cb3, "Красный"}, {form->cb4, "Золотистый"}};
    for (const auto &[selector, colour] : picks)
        PickWithMouse(selector, QString::fromUtf8(colour));
    EXPECT_EQ(picture->text(QAccessible::Description).toStdString(), "Жёлтый, Фиолетовый, Красный, Золотистый");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->clLine1)->text(QAccessible::Name).toStdString(),
              "Полоса 1: Жёлтый");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->clLine4)->text(QAccessible::Name).toStdString(),
              "Полоса 4: Золотистый");
    PickWithMouse(form->cb2, QStringLiteral("Чёрный"));
    EXPECT_EQ(picture->text(QAccessible::Description).toStdString(), "Жёлтый, Чёрный, Красный, Золотистый");
}

} // namespace

namespace {

// Counts the showings of a widget.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget *widget) { widget->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        shown += event->type() == QEvent::Show ? 1 : 0;
        return false;
    }
};

// Each result appears once, anew, as a notification named by the result,
// which is what a screen reader presents wherever the focus is (the X server
// suite hears Orca speak it). A switch, which empties the box, announces
// nothing.
TEST_F(MainWindowTest, EachResultAppearsOnceAsANotification)
{
    QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(form->Announcer);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    ShowCounter counter(form->Announcer);
    const std::pair<ColourSelector *, const char *> picks[] = {
        {form->cb1, "Жёлтый"}, {form->cb2, "Фиолетовый"}, {form->cb3, "Красный"}, {form->cb4, "Золотистый"}};
    const char *results[] = {"Не выбран цвет второй полосы", "Не выбран цвет третьей полосы",
                             "Не выбран цвет четвёртой полосы", "4,7 кОм ±5%"};
    for (int i = 0; i < 4; ++i) {
        PickWithMouse(picks[i].first, QString::fromUtf8(picks[i].second));
        EXPECT_TRUE(form->Announcer->isVisible()) << i;
        EXPECT_EQ(notice->text(QAccessible::Name).toStdString(), results[i]);
        EXPECT_EQ(counter.shown, i + 1);
    }
    QTest::mouseClick(form->rb2, Qt::LeftButton);
    EXPECT_EQ(counter.shown, 4);
    // It takes nothing from the window: no focus, no mouse, no pixels.
    EXPECT_EQ(form->Announcer->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(form->Announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_LE(form->Announcer->width() * form->Announcer->height(), 1);
}

} // namespace
