#pragma once
// A list box of texts, in the order added. Click fires when the user selects an item.

#include "platform/ui/Control.h"

class QListWidget;

namespace qv::ui {

class ListBox : public Control {
public:
    ListBox(Form* form, const QString& name, Control* container = nullptr);
    ListBox(Form* form, const QString& name, int index, Control* container = nullptr);

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    void List(int index, const QString& item);
    int ListIndex() const;  // -1: none selected
    void ListIndex(int index);
    QString Text() const;  // the selected item, "" when none

    Event<> Click;
    Event<> DblClick;

    bool takesFocus() const override { return true; }

private:
    QListWidget* list_;
};

}  // namespace qv::ui
