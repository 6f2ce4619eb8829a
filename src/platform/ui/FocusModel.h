#pragma once
// Internal: the program's own notion of the active window and of the focused control.
// Qt's activation and focus events are mapped onto it; nothing here trusts the window
// manager's timing. Order of a move: LostFocus of the old control, Deactivate / Activate
// when the window changes, GotFocus of the new control. Handlers may move the focus
// again; a move overtaken by a newer one delivers nothing more.
//
// A window is activated when the program moves there (Show, SetFocus) or when the user
// comes to it from another of our windows: a press in it, or the window manager giving it
// the activation for a reason of the user's (a click on its title bar, a switch of windows).
// The window manager also moves the activation because of what the program did (a window
// shown, the window that had the keyboard hidden, one of our boxes closed, an activation we
// asked for): those moves activate nothing, and the activation is asked back for the active
// window. The window system is told the active window once the handlers that moved it have
// run, so that the windows they passed through on the way never take the keyboard. Keys
// that reach another of our windows meanwhile go to the focused control.

#include <set>

class QKeyEvent;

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
    void userFocus(Control& control, bool byTab = false);  // the user clicked or tabbed into a control
    void userTab(Control& from, bool forward);
    void userActivated(Form& form);  // the user brought one of our windows forward
    void userPressed(Form& form);    // a mouse press in the window, on no control taking the focus
    // A key of the window system reached this window; false when it goes on to it.
    bool keyReached(Form& form, const QKeyEvent& key);

    void qtActivated(Form& form);  // Qt says the window became active
    void qtDeactivated(Form& form);
    void formMapped(Form& form);   // the window is put on screen
    void formExposed(Form& form);  // it shows on screen
    void formHidden(Form& form);
    void boxClosed(Form* parent);  // one of our message or input boxes, shown over `parent`, went away
    void forgetControl(Control& control);
    void reset();

private:
    void moveFocus(Control& control, bool given = false);  // given: by Tab or the program (keyboardGiven)
    void activate(Form& form);
    void focusInto(Form& form);
    void placeQtFocus(Control& control);
    bool focusIsIn(const Form& form) const;
    void queueSync();
    void syncQt();
    void requestQtActivation(Form& form);

    Form* active_ = nullptr;
    Control* focused_ = nullptr;    // where the focus is going or is
    Control* delivered_ = nullptr;  // the control whose GotFocus was delivered last
    Form* formFocused_ = nullptr;   // a window holding the focus itself
    int placing_ = 0;

    Form* qtActive_ = nullptr;   // the window Qt says is active, if one of ours
    Form* qtLast_ = nullptr;     // the last of ours Qt said was active
    Form* qtBefore_ = nullptr;   // the one before it
    std::set<Form*> mapped_;     // put on screen, not shown yet: the platform may activate them
    std::set<Form*> requested_;  // their activation asked for, not reported yet
    bool refocusing_ = false;    // the window manager is giving the activation to a window of its choice
    Form* fallback_ = nullptr;   // the window it will likely choose, maybe only once it did what we asked
    bool syncQueued_ = false;
};

FocusModel& focusModel();

}  // namespace qv::ui
