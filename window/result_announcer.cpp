// The notification that speaks each result.
#include "result_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(ResultAnnouncer *announcer) : QAccessibleWidget(announcer, QAccessible::Notification)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const ResultAnnouncer *>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *AnnouncerFactory(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<ResultAnnouncer *>(object))
        return new AnnouncerAccessible(announcer);
    return nullptr;
}

} // namespace

ResultAnnouncer::ResultAnnouncer(QWidget *parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("ResultAnnouncer"));
    // One pixel under the window's other controls, painting nothing, never
    // taking the focus or the mouse.
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
    hide();
}

void ResultAnnouncer::Announce(const QString &text)
{
    Current = text;
    hide();
    if (text.isEmpty())
        return;
    // Appearing is what a screen reader presents: hidden and shown again
    // for every result, the same text included. Its new name is told before
    // and, for a reader that saw the hidden object, after it appears.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    show();
    lower();
    QAccessible::updateAccessibility(&named);
}
