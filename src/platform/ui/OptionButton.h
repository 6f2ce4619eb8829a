#pragma once
// An option button. Selecting one (by the user or by code) deselects the other option
// buttons of the same container (the window or a frame); Click fires only when the button
// becomes selected. Value(false) by code deselects it and may leave none selected.
// The group is one Tab stop, at its selected button (its first while none is), and the
// arrow keys select the next or the previous button of the group, as a click would.

#include "platform/ui/Control.h"

#include <vector>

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
    bool isTabStop() const override;
    bool onQtEvent(QObject* watched, QEvent* event) override;

private:
    std::vector<OptionButton*> group() const;  // the option buttons of its container, this one too
    void select();
    void show(bool selected);
    void selectNeighbour(int step);

    QRadioButton* button_;
};

}  // namespace qv::ui
