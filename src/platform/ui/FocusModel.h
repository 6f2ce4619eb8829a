#pragma once
// Internal: the program's own notion of the active window and of the focused control, and how
// it follows the window manager. Order of a move: LostFocus of the old control, Deactivate /
// Activate when the window changes, GotFocus of the new control. Handlers may move the focus
// again; a move overtaken by a newer one delivers nothing more.
//
// A window is activated by the program (Show, SetFocus) or by the user: a press in it, a key
// the window system gave it, or the window manager moving the keyboard there for the user (a
// click on its title bar, a switch of windows). Once the handlers have run, a change the
// window manager answers (a window shown or hidden, a box closed, another window active) asks
// the window system, once, for the activation of the program's active window with the time of
// the user's action that led to it, then for the window manager's answer. A move of the
// keyboard that the window manager makes before that answer answers the program and activates
// nothing; any move after it is followed. Where the user acted since, the window manager refuses
// the request and the keyboard stays where the user put it: the keys the user types there reach
// that window and bring the program there. Nothing is ever asked back, and no answer is awaited
// past the window system's bound. A window that never takes the keyboard is never asked to: the
// keyboard stays in the window it serves.
//
// When the active window goes (closed by the user or the program), the keyboard goes back to
// the window it was opened from (its owner first) without a new activation of that window, as
// it does to the window of a box that closes; the window system hands it over before the
// window leaves the screen, where it can.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qv::ui {

class Form;
class Control;

class FocusModel {
public:
    Form* activeForm() const { return active_; }
    Control* focusedControl() const { return focused_; }
    // While the program sets Qt's focus itself: the focus events that follow are its own.
    bool settingQtFocus() const { return settingQtFocus_ > 0; }

    void setFocus(Control& control);   // code: Control::SetFocus
    void focusForm(Form& form);        // code: Form::SetFocus
    void showForm(Form& form);         // code: Show, which opens it from the active window
    void userFocus(Control& control, bool byTab = false);  // the user clicked or tabbed into a control
    void userTab(Control& from, bool forward);
    void userActivated(Form& form);  // the user brought one of our windows forward
    void userPressed(Form& form);    // a mouse press in the window, on no control taking the focus
    // The window system gave a key to this window; true when the key is dropped (the
    // activation it made showed a box).
    bool keyReached(Form& form);

    void qtActivated(Form& form);  // Qt says the window became active
    void qtDeactivated(Form& form);
    void formShown(Form& form);   // the window is put on screen
    void formHiding(Form& form);  // the window leaves the screen (Hide, Unload)
    void formGone(Form& form);    // the window is discarded without handlers
    void boxClosed();             // one of our message or input boxes went away
    void forgetControl(Control& control);
    void reset();
    void afterHandlers(std::function<void()> work);  // AfterHandlers.h

    // The window system's side: whether the window manager may still be answering the program,
    // and its answer (or the end of the wait for it).
    bool awaitingWindowSystem() const { return activationToAsk_ || answerAwaited_; }
    void windowSystemAnswered();
    // Nothing left for the event loop to run on the focus model's behalf (the answer may still
    // be awaited).
    bool nothingQueued() const { return !afterHandlersQueued_; }

private:
    void moveFocus(Control& control, bool given = false);  // given: by Tab or the program (keyboardGiven)
    void activate(Form& form);
    void focusInto(Form& form);
    void placeQtFocus(Control& control);
    bool focusIsIn(const Form& form) const;
    void askForActivationAfterHandlers();
    void queueAfterHandlers();
    void afterHandlersRan();
    void runAfterHandlersWork();
    void askTheWindowSystem();
    void giveBackTheKeyboard();
    Form* keyboardWindow(Form* form) const;
    Form* keyboardBackWindow() const;
    QStringList openersOf(const Form& form) const;
    void forget(Form& form);

    Form* active_ = nullptr;
    Control* focused_ = nullptr;           // where the focus is going or is
    Control* gotFocusDelivered_ = nullptr;  // the control whose GotFocus ran last
    Form* formFocused_ = nullptr;          // a window holding the focus itself
    int settingQtFocus_ = 0;

    Form* qtActive_ = nullptr;            // the window Qt says is active, if one of ours
    bool activationToAsk_ = false;        // a change the window manager answers, not yet asked about
    bool answerAwaited_ = false;          // asked about, not yet answered
    unsigned requestsMade_ = 0;           // the bound of an earlier request ends nothing
    bool afterHandlersQueued_ = false;
    QStringList keyboardBack_;  // the active window went: where the keyboard goes, first shown first
    std::vector<std::function<void()>> afterHandlers_;
};

FocusModel& focusModel();

}  // namespace qv::ui
