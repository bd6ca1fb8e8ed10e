// A label that is a link for the keyboard and for assistive technology too:
// it takes the focus with Tab and shows a focus mark, opens with Enter or
// Space, and is exposed as a link with a press action and its address as
// its description. The mouse is the dialog's (hover colours, clicks).
#pragma once

#include <QLabel>

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

    // The address it opens, as a screen reader reads it.
    void SetTarget(const QString &target);
    QString Target() const { return TargetText; }

signals:
    // Enter, Space or an assistive tool's press: open the link.
    void Activated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString TargetText;
};
