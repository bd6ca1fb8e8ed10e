// The main window. A colour pick flows like this: a selector's Change() ->
// cb1Change -> go, which reads the six selections, runs Evaluate (the band
// names go into BandNames and the library writes NominalText), then
// DrawColorLines paints the band slots from BandNames and vivod shows
// NominalText in the result box. The three band-count buttons switch the mode:
// flags, lists of the third and fourth selectors, the fifth and sixth
// selectors and slots, and every selector back to the prompt.
#pragma once

#include "colour_bitmaps.h"
#include "colour_lists.h"
#include "evaluation_step.h"

#include "mode_switch.h"

#include <QMainWindow>

#include <array>

class ColourSelector;
class QAction;
class QFrame;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QRadioButton;
class ResultAnnouncer;

// What every selector shows with nothing selected.
inline constexpr QStringView PromptText = u"Введите цвет";

class TForm1 : public QMainWindow, private kaltrin_form::ModeSwitchSteps {
    Q_OBJECT

public:
    // Builds the layout and runs FormCreate; a failure there is shown in the
    // error box and the window is still made.
    explicit TForm1(QWidget *parent = nullptr);

    // One evaluation cycle.
    void go();
    // Shows NominalText in the result box.
    void vivod();
    // Every selector back to the prompt, with nothing selected.
    void ComboResetIndex() override;
    void FillFourBandLists() override;
    void FillFiveSixBandLists() override;

    // The band slots and the selectors, by band position 1..6 at 0..5.
    std::array<QLabel *, 6> BandSlots() const;
    std::array<ColourSelector *, 6> Selectors() const;

    ColourBitmapArray ColorBitmaps;
    BandNameArray BandNames;

    QFrame *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    QRadioButton *rb1 = nullptr, *rb2 = nullptr, *rb3 = nullptr;
    ColourSelector *cb1 = nullptr, *cb2 = nullptr, *cb3 = nullptr, *cb4 = nullptr, *cb5 = nullptr, *cb6 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *clLine1 = nullptr, *clLine2 = nullptr, *clLine3 = nullptr, *clLine4 = nullptr, *clline5 = nullptr,
           *clLine6 = nullptr;
    QPlainTextEdit *mm1 = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QAction *N1 = nullptr, *N3 = nullptr;
    // Speaks each result to a screen reader wherever the focus is.
    ResultAnnouncer *Announcer = nullptr;

    // Handlers, bound in the layout.
    void FormCreate();
    void cb1Change();
    void rb1Click();
    void rb2Click();
    void rb3Click();
    void N1Click();
    void N3Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void BuildLayout();
    void BindHandlers();
    void SwitchMode(BandMode mode);
    // The mode switch's steps that are drawing.
    void EnableFifthAndSixth(bool fifth, bool sixth) override;
    void DrawColorLines() override;
    // The lists of cb3 and cb4 from the mode's column; empties the result box.
    void FillMiddleLists(BandMode mode);
    void UpdateBandButtonFocus();

    bool Placed = false;
};

// The program's main window, set by the program entry.
extern TForm1 *Form1;
