// Speaks each new result to a screen reader wherever the focus is: a
// notification, invisible on the screen, shown anew with the result as its
// name after every evaluation. Orca presents a notification that appears;
// it does not present text changes of the result box unless the box has
// the focus, and changing the focused field's name or description gives it
// nothing it can speak.
#pragma once

#include <QWidget>

class ResultAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit ResultAnnouncer(QWidget *parent);

    // Announces `text`; nothing for an empty text.
    void Announce(const QString &text);
    QString Text() const { return Current; }

private:
    QString Current;
};
