#pragma once
// Internal: the program's own notion of the active window and of the focused control.
// Qt's activation and focus events are mapped onto it; nothing here trusts the window
// manager's timing. Order of a move: LostFocus of the old control, Deactivate / Activate
// when the window changes, GotFocus of the new control. Handlers may move the focus
// again; a move overtaken by a newer one delivers nothing more.

#include <set>

namespace qv::ui {

class Form;
class Control;

class FocusModel {
public:
    Form* activeForm() const { return active_; }
    Control* focusedControl() const { return focused_; }
    bool placingFocus() const { return placing_ > 0; }

    void setFocus(Control& control);   // code: Control::SetFocus
    void focusForm(Form& form);        // code: Show, Form::SetFocus
    void userFocus(Control& control);  // the user clicked or tabbed into a control
    void userTab(Control& from, bool forward);
    void userActivated(Form& form);  // the user brought one of our windows forward
    void qtActivated(Form& form);    // Qt says the window became active
    void formHidden(Form& form);
    void forgetControl(Control& control);
    void reset();

private:
    void moveFocus(Control& control);
    void activate(Form& form);
    void focusInto(Form& form);
    void placeQtFocus(Control& control);
    void requestQtActivation(Form& form);
    bool focusIsIn(const Form& form) const;

    Form* active_ = nullptr;
    Control* focused_ = nullptr;    // where the focus is going or is
    Control* delivered_ = nullptr;  // the control whose GotFocus was delivered last
    Form* formFocused_ = nullptr;   // a window holding the focus itself
    std::set<Form*> qtRequested_;   // activations we asked Qt for and it has not reported yet
    int placing_ = 0;
};

FocusModel& focusModel();

}  // namespace qv::ui
