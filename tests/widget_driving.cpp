// Widget-driving helpers for the tests.
#include "widget_driving.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

void TypeText(QWidget *widget, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

void PickWithMouse(QComboBox *combo, const QString &entry)
{
    const int row = combo->findText(entry, Qt::MatchExactly);
    ASSERT_GE(row, 0) << entry.toStdString();
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
    QAbstractItemView *view = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    const QModelIndex index = view->model()->index(row, 0);
    // Clear of the scroll arrows a long list has at its ends.
    view->scrollTo(index, QAbstractItemView::PositionAtCenter);
    const QRect rect = view->visualRect(index);
    // The list takes a release that follows its opening click too closely as
    // part of that click; a user whose click was swallowed clicks again.
    for (int attempt = 0; attempt < 3 && view->isVisible(); ++attempt) {
        QTest::mouseMove(view->viewport(), rect.center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center(),
                          QApplication::doubleClickInterval() + 20);
        if (QTest::qWaitFor([view] { return !view->isVisible(); }, 200))
            break;
    }
    ASSERT_FALSE(view->isVisible()) << entry.toStdString();
}

ErrorBoxWatcher::ErrorBoxWatcher()
{
    Timer.setInterval(5);
    connect(&Timer, &QTimer::timeout, this, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
        box->done(QMessageBox::Ok);
    });
    Timer.start();
}
