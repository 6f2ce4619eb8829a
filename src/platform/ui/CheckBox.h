#pragma once
// A check box: Value vbUnchecked (0) or vbChecked (1). Click fires whenever the value
// changes, by the user or by code, as the original.

#include "platform/ui/Control.h"

class QCheckBox;

namespace qv::ui {

class CheckBox : public Control {
public:
    CheckBox(Form* form, const QString& name, Control* container = nullptr);
    CheckBox(Form* form, const QString& name, int index, Control* container = nullptr);

    QString Caption() const;
    void Caption(const QString& caption);
    int Value() const;
    void Value(int value);

    Event<> Click;

    bool takesFocus() const override { return true; }

protected:
    bool clickable() const override { return true; }

private:
    QCheckBox* box_;
};

}  // namespace qv::ui
