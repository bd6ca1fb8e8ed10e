// The About dialog: the program's title and version, three links that light
// up red under the mouse and open a mail or web address, and a few lines
// about the program. It is made once, hidden, and shown modally on demand;
// every showing ends with OK. Its controls are made at its first showing.
#pragma once

#include "about_form.h"

#include <QDialog>
#include <QPoint>

#include <optional>

class QFrame;
class QLabel;

class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget *parent = nullptr);

    // Shows or hides the dialog; its controls exist from its first showing.
    void setVisible(bool visible) override;

    QFrame *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QLabel *StaticText1 = nullptr;

    // Handlers, bound in the layout.
    void Label1MouseMove();
    void Label1MouseLeave();
    void Label1Click();
    void Label4MouseMove();
    void Label4MouseLeave();
    void Label4Click();
    void StaticText1MouseMove();
    void Panel4MouseMove();
    void StaticText1Click();
    void FormClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BuildLayout();
    // Paints the link whose colour changed, if one did.
    void ShowColour(std::optional<std::size_t> changed);

    kaltrin_form::AboutLinkColours Colours;

    // Where the dialog was when last hidden; none before its first showing.
    std::optional<QPoint> LastPlace;
};

// The program's About dialog, made by the program entry.
extern TAboutForm *AboutForm;
