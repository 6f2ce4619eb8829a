/*
 * Wraps a QComboBox as a control with two styles: an editable box whose line edit is watched and
 * reports typing as Change, and a drop-down list that only selects listed items. List edits run
 * with the combo's signals blocked and then put back the text the box showed. Only a user pick
 * raises Click, and only typing or a Text or ListIndex call that changes the text raises Change.
 * Keys pressed in the combo pass through routeKey first, which may eat them or ask for another
 * character.
 */
#include "platform/ui/ComboBox.h"

#include "platform/ui/Constants.h"
#include "platform/ui/KeyRouting.h"
#include "platform/ui/UiError.h"
#include "platform/ui/Units.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace qv::ui {

ComboBox::ComboBox(Form* form, const QString& name, Control* container) : ComboBox(form, name, -1, container) {}

ComboBox::ComboBox(Form* form, const QString& name, int index, Control* container)
    : Control(form, ControlKind::ComboBox, name, index, container), combo_(new QComboBox(parentWidget()))
{
    combo_->setMaxVisibleItems(12);
    listen(combo_, qOverload<int>(&QComboBox::activated), [this](int) { Click(); });
    setWidget(combo_);
    // Editable is the starting style; Style can switch it off afterwards.
    makeEditable(true);
}

// The height given is ignored: the combo's own size hint, converted to twips, is what Move, Height
// and design store.
double ComboBox::acceptedHeight(double) const { return twipsY(combo_->sizeHint().height()); }

void ComboBox::Style(int style)
{
    style_ = style;
    // Any style other than vbComboDropdownList leaves the box editable.
    makeEditable(style != vbComboDropdownList);
}

void ComboBox::makeEditable(bool editable)
{
    combo_->setEditable(editable);
    if (!editable)
        return;
    // The line edit exists only once the combo is editable, so its filter and connection are set
    // up here. NoInsert keeps Enter from adding the typed text to the list, and with no completer,
    // typing is never completed from the items.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCompleter(nullptr);
    QLineEdit* edit = combo_->lineEdit();
    watch(edit);
    listen(edit, &QLineEdit::textEdited, [this](const QString&) { Change(); });
}

QString ComboBox::Text() const { return combo_->currentText(); }

void ComboBox::Text(const QString& text)
{
    if (!combo_->isEditable()) {
        // The match ignores case. An unlisted value throws UiError and leaves the selection
        // unchanged, and this style fires no Change.
        const int found = combo_->findText(text, Qt::MatchFixedString);
        if (found < 0)
            throw UiError(QStringLiteral("%1 : « %2 » n'est pas dans la liste").arg(Name(), text));
        const QSignalBlocker blocker(combo_);
        combo_->setCurrentIndex(found);
        return;
    }
    // Setting the text already shown fires no Change.
    if (text == Text())
        return;
    {
        const QSignalBlocker blocker(combo_);
        // The current item follows the new text, or becomes -1 when no item matches it exactly and
        // case-sensitively, so ListIndex agrees with what is shown.
        combo_->setCurrentIndex(combo_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        combo_->setEditText(text);
    }
    Change();
}

void ComboBox::AddItem(const QString& item, int index)
{
    const QSignalBlocker blocker(combo_);
    // The shown text is saved first because adding an item can change Qt's current item.
    const QString text = combo_->isEditable() ? combo_->currentText() : QString();
    if (index < 0) {
        combo_->addItem(item);
    } else {
        // An index of ListCount() is allowed here, meaning one past the end, which appends.
        checkListIndex(Name(), index, ListCount() + 1);
        combo_->insertItem(index, item);
    }
    // Adding to the list never changes what the box shows. The current item is the one the box
    // shows, or none (Qt makes the first item added the current one), so that Down goes on
    // from the item shown, or to the first.
    if (combo_->isEditable()) {
        // Example: the box shows "ab" and the list is empty. AddItem("x") makes Qt select item 0,
        // whose text differs, so the current index goes back to -1. AddItem("ab") then finds no
        // current item and a matching text, so the current index becomes ListCount() - 1 = 1.
        if (combo_->currentIndex() >= 0 && combo_->itemText(combo_->currentIndex()) != text)
            combo_->setCurrentIndex(-1);
        if (combo_->currentIndex() < 0 && item == text)
            combo_->setCurrentIndex(index < 0 ? ListCount() - 1 : index);
        combo_->setEditText(text);
    }
}

void ComboBox::RemoveItem(int index)
{
    checkListIndex(Name(), index, ListCount());
    const QSignalBlocker blocker(combo_);
    const QString text = combo_->currentText();
    // Removing the shown item clears the current index but keeps its text in the edit, so
    // ListIndex then returns -1.
    const bool wasCurrent = combo_->currentIndex() == index;
    combo_->removeItem(index);
    if (combo_->isEditable()) {
        if (wasCurrent)
            combo_->setCurrentIndex(-1);
        combo_->setEditText(text);
    }
}

void ComboBox::Clear()
{
    const QSignalBlocker blocker(combo_);
    // Signals are blocked, so emptying the list raises neither Click nor Change.
    combo_->clear();
}

int ComboBox::ListCount() const { return combo_->count(); }

QString ComboBox::List(int index) const
{
    checkListIndex(Name(), index, ListCount());
    return combo_->itemText(index);
}

void ComboBox::List(int index, const QString& item)
{
    checkListIndex(Name(), index, ListCount());
    const QSignalBlocker blocker(combo_);
    combo_->setItemText(index, item);
}

int ComboBox::ListIndex() const
{
    const int current = combo_->currentIndex();
    // In a drop-down list the current index is returned as it is.
    if (current < 0 || !combo_->isEditable())
        return current;
    // An editable box's current item counts only while the edit still shows its text; once the
    // user types something else, the result is -1.
    return combo_->itemText(current) == combo_->currentText() ? current : -1;
}

void ComboBox::ListIndex(int index)
{
    // -1 is accepted and deselects; any other index must lie within the list.
    if (index != -1)
        checkListIndex(Name(), index, ListCount());
    const QString before = Text();
    {
        const QSignalBlocker blocker(combo_);
        combo_->setCurrentIndex(index);
        // Deselecting in an editable box also empties its text.
        if (index == -1 && combo_->isEditable())
            combo_->setEditText(QString());
    }
    // Change fires only when the shown text actually changed.
    if (combo_->isEditable() && Text() != before)
        Change();
}

void ComboBox::keyboardGiven()
{
    // Selecting the whole text makes the first typed key replace it.
    if (combo_->isEditable())
        combo_->lineEdit()->selectAll();
}

bool ComboBox::onQtEvent(QObject* watched, QEvent* event)
{
    // The base handler runs first, so Tab and focus tracking take precedence over KeyDown.
    if (Control::onQtEvent(watched, event))
        return true;
    // Keys reach the combo itself, which hands them to its edit box.
    if (event->type() != QEvent::KeyPress || watched != combo_)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const KeyOutcome outcome = routeKey(*this, key, KeyDown, KeyPress);
    // A non-zero replacement from routeKey is inserted at the cursor of the editable box; a
    // drop-down list has no edit to receive it.
    if (outcome.replacement && combo_->isEditable())
        combo_->lineEdit()->insert(QString(QChar(outcome.replacement)));
    if (outcome.eaten)
        return true;
    // Enter and Escape mean nothing more to the box itself (no insertion, no pick).
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape;
}

}  // namespace qv::ui
