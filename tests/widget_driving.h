// Driving widgets as a user does, for the widget tests: typing any text
// (Cyrillic included), picking a list entry with the mouse, and watching for
// the application's error boxes.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <vector>

class QComboBox;
class QWidget;

// Sends one key click per character, with its text, to `widget`.
void TypeText(QWidget *widget, const QString &text);

// Opens the list with a click on the arrow and clicks `entry` in it.
void PickWithMouse(QComboBox *combo, const QString &entry);

// While it lives, records and closes every modal message box that opens.
class ErrorBoxWatcher : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    ErrorBoxWatcher();
    std::vector<Seen> boxes;

private:
    QTimer Timer;
};
