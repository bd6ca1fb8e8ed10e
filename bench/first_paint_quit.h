// Ends the application right after the first paint of a window: what a
// start-up measurement waits for.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

class FirstPaintQuit : public QObject {
public:
    explicit FirstPaintQuit(QWidget *window) : Window(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !Seen) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget != nullptr && widget->window() == Window) {
                Seen = true;
                // The rest of this paint pass finishes before the timer fires.
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *Window;
    bool Seen = false;
};
