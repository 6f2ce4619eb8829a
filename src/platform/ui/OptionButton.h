#pragma once
// An option button. Selecting one (by the user or by code) deselects the other option
// buttons of the same container (the window or a frame); Click fires only when the button
// becomes selected. Value(false) by code deselects it and may leave none selected.

#include "platform/ui/Control.h"

class QRadioButton;

namespace qv::ui {

class OptionButton : public Control {
public:
    OptionButton(Form* form, const QString& name, Control* container = nullptr);
    OptionButton(Form* form, const QString& name, int index, Control* container = nullptr);

    QString Caption() const;
    void Caption(const QString& caption);
    bool Value() const;
    void Value(bool selected);

    Event<> Click;

    bool takesFocus() const override { return true; }

protected:
    bool clickable() const override { return true; }

private:
    void select();
    void show(bool selected);

    QRadioButton* button_;
};

}  // namespace qv::ui
