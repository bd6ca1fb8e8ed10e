// The windows' palette and the accessible group role.
#include "window_look.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColor>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// MarkAsGroup sets this dynamic property and GroupFactory reads it back, so both must use the same
// key.
const char GroupProperty[] = "kaltrinGroup";

// Gives a widget marked as a group the Grouping role; every other object is
// left to Qt's own interfaces.
QAccessibleInterface *GroupFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // An unset property converts to false, so unmarked widgets also get null, which lets Qt try
    // its other factories.
    if (widget == nullptr || !widget->property(GroupProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Grouping);
}

} // namespace

QPalette LayoutPalette()
{
    const QColor face(0xF0, 0xF0, 0xF0), text(Qt::black), field(Qt::white);
    const QColor disabledText(0x6D, 0x6D, 0x6D);
    // The constructor supplies the light, dark and mid shades, which no later call sets.
    QPalette palette(text, face, Qt::white, QColor(0xA0, 0xA0, 0xA0), QColor(0xA0, 0xA0, 0xA0), text, field);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Base, field);
    palette.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x00, 0x00, 0xFF));
    palette.setColor(QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
    // setColor without a group writes to all groups, so these Disabled overrides must come after
    // the calls above, or disabled text would turn black again.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}

void MarkAsGroup(QWidget *panel, const QString &name)
{
    // The static initialiser runs on the first call only, so marking several panels installs the
    // factory once.
    static const bool installed = [] {
        QAccessible::installFactory(GroupFactory);
        return true;
    }();
    (void)installed;
    // Set before the name, because a name change can make Qt create and cache the panel's
    // interface, which must already see the mark.
    panel->setProperty(GroupProperty, true);
    panel->setAccessibleName(name);
}

namespace {

class MaximiseRefuser : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            // The cast holds because RefuseMaximise installs this filter on QWidgets only.
            auto *window = static_cast<QWidget *>(watched);
            if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
                // After the change is done, not inside it.
                QTimer::singleShot(0, window, [window] {
                    // Clearing just these two bits keeps the others: maximised plus minimised
                    // becomes minimised. The state change this causes passes through the filter
                    // again, finds neither bit and schedules nothing.
                    window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
                });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void RefuseMaximise(QWidget *window)
{
    // The window is the filter's parent and deletes it.
    window->installEventFilter(new MaximiseRefuser(window));
}
