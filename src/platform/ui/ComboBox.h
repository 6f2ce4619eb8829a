#pragma once
// A combo box. Editable (vbComboDropdown, the default): no completion, Enter inserts
// nothing, Text may hold a value that is not in the list. Drop-down list
// (vbComboDropdownList): Text selects the listed item it names (an unlisted value is an
// error). Click fires when the user picks an item; Change when the user types in the
// editable box or code sets Text. KeyDown runs before the combo's own handling of the key.
// A combo box keeps its own height: Move and design ignore the height they are given.

#include "platform/ui/Control.h"

class QComboBox;

namespace qv::ui {

class ComboBox : public Control {
public:
    ComboBox(Form* form, const QString& name, Control* container = nullptr);
    ComboBox(Form* form, const QString& name, int index, Control* container = nullptr);

    void Style(int style);  // design: vbComboDropdown or vbComboDropdownList
    int Style() const { return style_; }

    QString Text() const;
    void Text(const QString& text);
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    void List(int index, const QString& item);
    int ListIndex() const;  // -1 when the text is no item of the list
    void ListIndex(int index);

    Event<> Click;
    Event<> Change;
    Event<int&, int> KeyDown;
    Event<int&> KeyPress;

    bool takesFocus() const override { return true; }

protected:
    bool onQtEvent(QObject* watched, QEvent* event) override;
    double acceptedHeight(double twips) const override;
    void keyboardGiven() override;

private:
    void makeEditable(bool editable);
    QComboBox* combo_;
    int style_ = 0;
};

}  // namespace qv::ui
