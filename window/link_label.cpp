// The About dialog's links for the keyboard and assistive technology.
#include "link_label.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Qt has no interface for a label that is a link: this one gives the Link
// role, the press action (run after the action returns, so the tool that
// asked is answered at once) and the address as the description.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const LinkLabel *>(widget());
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return label->text();
        if (t == QAccessible::Description && label->accessibleDescription().isEmpty())
            return label->Target();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        auto *label = static_cast<LinkLabel *>(widget());
        QMetaObject::invokeMethod(label, &LinkLabel::Activated, Qt::QueuedConnection);
    }
};

QAccessibleInterface *LinkFactory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<LinkLabel *>(object))
        return new LinkAccessible(label);
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(LinkFactory);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::SetTarget(const QString &target)
{
    TargetText = target;
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // A dotted frame in the link's colour at the label's edge, whenever it
    // has the focus (the dialog may have been opened from the keyboard); the
    // text itself keeps its colour.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(contentsRect().adjusted(0, 0, -1, -1));
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit Activated();
            return;
        }
        break;
    default: break;
    }
    QLabel::keyPressEvent(event);
}
