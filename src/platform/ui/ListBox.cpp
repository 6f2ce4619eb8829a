/*
 * Wraps a single-selection QListWidget whose rows are the items, indexed from 0. Click follows
 * every selection change the widget signals, so code that changes the selection (RemoveItem,
 * Clear, the ListIndex setter) blocks the widget's signals and raises no Click. Index arguments
 * are checked by checkListIndex against the item count.
 */
#include "platform/ui/ListBox.h"

#include "platform/ui/UiError.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace qv::ui {

ListBox::ListBox(Form* form, const QString& name, Control* container) : ListBox(form, name, -1, container) {}

ListBox::ListBox(Form* form, const QString& name, int index, Control* container)
    : Control(form, ControlKind::ListBox, name, index, container), list_(new QListWidget(parentWidget()))
{
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // An item view takes its mouse input on its viewport, so the viewport is the widget watched.
    watch(list_->viewport());
    listen(list_, &QListWidget::itemSelectionChanged, [this] { Click(); });
    listen(list_, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) { DblClick(); });
    setWidget(list_);
}

void ListBox::AddItem(const QString& item, int index)
{
    if (index < 0) {
        list_->addItem(item);
        return;
    }
    // The bound is one past the last item, so inserting at ListCount() appends.
    checkListIndex(Name(), index, ListCount() + 1);
    list_->insertItem(index, item);
}

void ListBox::RemoveItem(int index)
{
    checkListIndex(Name(), index, ListCount());
    const QSignalBlocker blocker(list_);
    delete list_->takeItem(index);
}

void ListBox::Clear()
{
    const QSignalBlocker blocker(list_);
    list_->clear();
}

int ListBox::ListCount() const { return list_->count(); }

QString ListBox::List(int index) const
{
    checkListIndex(Name(), index, ListCount());
    return list_->item(index)->text();
}

void ListBox::List(int index, const QString& item)
{
    checkListIndex(Name(), index, ListCount());
    list_->item(index)->setText(item);
}

int ListBox::ListIndex() const
{
    const auto selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.first());
}

void ListBox::ListIndex(int index)
{
    // -1 passes unchecked and leaves nothing selected: clearSelection empties the selection and
    // setCurrentRow(-1) sets no current row.
    if (index != -1)
        checkListIndex(Name(), index, ListCount());
    const QSignalBlocker blocker(list_);
    list_->clearSelection();
    list_->setCurrentRow(index);
    if (index >= 0)
        list_->scrollToItem(list_->item(index));
}

QString ListBox::Text() const
{
    const int index = ListIndex();
    return index < 0 ? QString() : List(index);
}

}  // namespace qv::ui
