#pragma once
// Internal: the program's own notion of the active window and of the focused control.
// Qt's activation and focus events are mapped onto it. Order of a move: LostFocus of the old
// control, Deactivate / Activate when the window changes, GotFocus of the new control.
// Handlers may move the focus again; a move overtaken by a newer one delivers nothing more.
//
// A window is activated when the program moves there (Show, SetFocus) or when the user comes
// to it from another of our windows: a press in it, a key the window system gave it, or the
// window manager giving it the activation for a reason of the user's (a click on its title
// bar, a switch of windows). The window system is told the active window once the handlers
// that moved it have run. What the window manager does in answer to the program (a window
// shown or hidden, a box closed, an activation asked for) activates nothing until the user's
// next press or key: the activation is asked back for the active window. A window that never
// takes the keyboard is never asked to, and the keyboard stays where it was.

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
    void userInput();                // a press or a key of the user's, before it acts
    void userPressed(Form& form);    // a mouse press in the window, on no control taking the focus
    // The window system gave a key to this window; true when the key is dropped (the
    // activation it made showed a box).
    bool keyReached(Form& form);

    void qtActivated(Form& form);  // Qt says the window became active
    void qtDeactivated(Form& form);
    void formShown(Form& form);  // the window is put on screen
    void formHidden(Form& form);
    void boxClosed();  // one of our message or input boxes went away
    void forgetControl(Control& control);
    void reset();

private:
    void moveFocus(Control& control, bool given = false);  // given: by Tab or the program (keyboardGiven)
    void activate(Form& form);
    void focusInto(Form& form);
    void placeQtFocus(Control& control);
    bool focusIsIn(const Form& form) const;
    void windowSystemAnswers();
    void queueSync();
    void syncQt();
    void requestQtActivation(Form& form);

    Form* active_ = nullptr;
    Control* focused_ = nullptr;    // where the focus is going or is
    Control* delivered_ = nullptr;  // the control whose GotFocus was delivered last
    Form* formFocused_ = nullptr;   // a window holding the focus itself
    int placing_ = 0;

    Form* qtActive_ = nullptr;  // the window Qt says is active, if one of ours
    // Since the user's last press or key, the program did what the window manager answers by
    // moving the activation: its moves are not the user's.
    bool answering_ = false;
    bool syncQueued_ = false;
};

FocusModel& focusModel();

}  // namespace qv::ui
