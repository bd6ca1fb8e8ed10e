// The colour selector's completion and change notification.
#include "ColourSelector.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include <limits>

namespace {

constexpr int VisibleEntries = 8;
constexpr int EntryHeight = 13;

// List entries of a fixed height.
class EntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), EntryHeight};
    }
};

// QComboBox gives a new line edit a completer of its own unless it has one
// already, and building a completer costs about as much as the rest of a
// selector. Each selector's line edit is handed this shared one instead, and
// it is taken away again at once: the selectors complete by themselves.
QCompleter *BorrowedCompleter()
{
    static QPointer<QCompleter> completer;
    if (!completer)
        completer = new QCompleter(QCoreApplication::instance());
    return completer;
}

} // namespace

ColourSelector::ColourSelector(QWidget *parent) : QComboBox(parent)
{
    // A line edit of our own rather than setEditable(), which would also
    // build the list's popup now; the popup is built when first shown.
    auto *field = new QLineEdit(this);
    field->setCompleter(BorrowedCompleter());
    setLineEdit(field);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(VisibleEntries);
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    // QComboBox would pick an entry matching the field on Enter or when the
    // field loses the focus; here only the user picks.
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ColourSelector::OnUserEdit);
    connect(this, &QComboBox::activated, this, &ColourSelector::OnPicked);
}

void ColourSelector::showPopup()
{
    if (!PopupPrepared) {
        PopupPrepared = true;
        setItemDelegate(new EntryDelegate(this));
        view()->installEventFilter(this);
    }
    PickedInList = -1;
    // The field keeps its highlight while the list is open, as the list's
    // typing goes on from it; taking the focus would otherwise clear it.
    QLineEdit *field = lineEdit();
    const int start = field->selectionStart(), length = field->selectionLength();
    const int cursor = field->cursorPosition();
    QComboBox::showPopup();
    if (start >= 0 && length > 0 && !field->hasSelectedText()) {
        if (cursor == start)
            field->setSelection(start + length, -length);
        else
            field->setSelection(start, length);
    }
}

bool ColourSelector::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != view())
        return QComboBox::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && TypesIntoField(static_cast<QKeyEvent *>(event))) {
        // Typing with the list open goes to the field, with its completion
        // and changes as when the list is closed; the list follows the field.
        keyPressEvent(static_cast<QKeyEvent *>(event));
        const QModelIndex entry = currentIndex() >= 0 ? model()->index(currentIndex(), modelColumn()) : QModelIndex();
        if (entry.isValid())
            view()->setCurrentIndex(entry);
        else
            view()->selectionModel()->clear();
        PickedInList = currentIndex();
        return true;
    }
    if (event->type() == QEvent::KeyPress && MovesInList(static_cast<QKeyEvent *>(event))) {
        // The list moves its current entry as usual; that entry is then picked
        // at once, with the list left open.
        static_cast<QObject *>(view())->event(event);
        PickFromOpenList(view()->currentIndex().row());
        return true;
    }
    if (event->type() == QEvent::FocusIn && currentIndex() < 0) {
        // A list gaining the focus makes its first entry current; with nothing
        // picked the first Down should reach that entry, not the one after it.
        static_cast<QObject *>(view())->event(event);
        view()->selectionModel()->clearCurrentIndex();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

bool ColourSelector::MovesInList(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

bool ColourSelector::TypesIntoField(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    if (event->key() == Qt::Key_Backspace)
        return true;
    const QString typed = event->text();
    return typed.size() == 1 && typed.front().isPrint();
}

void ColourSelector::PickFromOpenList(int row)
{
    if (row < 0 || row == currentIndex())
        return;
    {
        QScopedValueRollback self(SelfEdit, true);
        setCurrentIndex(row);
        lineEdit()->setText(itemText(row));
    }
    PickedInList = row;
    emit Change();
}

void ColourSelector::SetList(std::span<const QStringView> entries)
{
    QScopedValueRollback self(SelfEdit, true);
    const QString field = currentText();
    clear();
    for (QStringView entry : entries)
        addItem(entry.toString());
    setCurrentIndex(-1);
    lineEdit()->setText(field);
}

void ColourSelector::SelectNone()
{
    SetIndexKeepingField(-1);
}

void ColourSelector::SetFieldText(const QString &text)
{
    QScopedValueRollback self(SelfEdit, true);
    lineEdit()->setText(text);
}

QString ColourSelector::SelectedText() const
{
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

void ColourSelector::SetIndexKeepingField(int index)
{
    if (index == currentIndex())
        return;
    QScopedValueRollback self(SelfEdit, true);
    QLineEdit *field = lineEdit();
    const QString text = field->text();
    const int cursor = field->cursorPosition();
    const int selectionStart = field->selectionStart();
    const int selectionLength = field->selectionLength();
    setCurrentIndex(index);
    field->setText(text);
    if (selectionStart >= 0 && selectionLength > 0) {
        // Keep the caret where it was, at either end of the highlight.
        if (cursor == selectionStart)
            field->setSelection(selectionStart + selectionLength, -selectionLength);
        else
            field->setSelection(selectionStart, selectionLength);
    } else {
        field->setCursorPosition(cursor);
    }
}

void ColourSelector::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return: event->ignore(); return;
    case Qt::Key_Backspace: {
        {
            QScopedValueRollback self(SelfEdit, true);
            lineEdit()->backspace();
        }
        SetIndexKeepingField(-1);
        emit Change();
        return;
    }
    default: break;
    }
    const QString typed = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && typed.size() == 1 && typed.front().isPrint()) {
        TypeCharacter(event);
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ColourSelector::TypeCharacter(QKeyEvent *event)
{
    QLineEdit *field = lineEdit();
    const QString before = field->hasSelectedText() ? field->text().left(field->selectionStart()) : field->text();
    const QString wanted = before + event->text();
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i) {
        if (itemText(i).startsWith(wanted, Qt::CaseInsensitive))
            found = i;
    }
    if (found < 0) {
        // Into the field as usual; the edit tells of itself.
        QComboBox::keyPressEvent(event);
        return;
    }
    const bool changed = found != currentIndex();
    {
        QScopedValueRollback self(SelfEdit, true);
        setCurrentIndex(found);
        const QString rest = itemText(found).mid(wanted.size());
        field->setText(wanted + rest);
        field->setSelection(wanted.size(), rest.size());
    }
    if (changed)
        emit Change();
}

void ColourSelector::OnUserEdit()
{
    if (SelfEdit)
        return;
    SetIndexKeepingField(-1);
    emit Change();
}

void ColourSelector::OnPicked(int index)
{
    // Closing the list on an entry its keys already picked picks nothing new.
    if (index >= 0 && index == PickedInList)
        return;
    if (index >= 0 && lineEdit()->text() != itemText(index)) {
        QScopedValueRollback self(SelfEdit, true);
        lineEdit()->setText(itemText(index));
    }
    emit Change();
}
