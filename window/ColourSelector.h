// A colour selector: a drop-down list of colour names with an editable field
// and its own auto-completion. It tells of every user change of its
// selection or field through Change(); changes the program makes are silent.
//
// Typing a character looks up the text before the field's highlighted part
// (all of it when nothing is highlighted) followed by that character as the
// beginning of an entry, letter case ignored. The first such entry becomes
// the selection and the field shows what was typed followed by the entry's
// highlighted rest; Change() fires only when the selection changed. Typing
// that matches no entry, Backspace, Delete, cut and paste leave no entry
// selected and fire Change(). Enter never adds an entry. In the open list the
// keys that move its current entry pick that entry at once, typing and
// Backspace go to the field as above and the list's entry follows it; the
// mouse only picks with a click.
#pragma once

#include <QComboBox>
#include <QStringView>

#include <span>

class ColourSelector : public QComboBox {
    Q_OBJECT

public:
    explicit ColourSelector(QWidget *parent = nullptr);

    // Replaces the list, keeping the field's text and selecting nothing.
    void SetList(std::span<const QStringView> entries);
    // No selected entry; the field keeps its text.
    void SelectNone();
    void SetFieldText(const QString &text);
    // The selected entry's text, or the empty text when none is selected.
    QString SelectedText() const;
    // Builds the list's popup the first time it is opened.
    void showPopup() override;

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void TypeCharacter(QKeyEvent *event);
    void SetIndexKeepingField(int index);
    void OnUserEdit();
    void OnPicked(int index);
    static bool MovesInList(const QKeyEvent *event);
    static bool TypesIntoField(const QKeyEvent *event);
    void PickFromOpenList(int row);

    bool SelfEdit = false;
    bool PopupPrepared = false;
    // The entry the open list's keys picked last while it is shown, or -1.
    int PickedInList = -1;
};
