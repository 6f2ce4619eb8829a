#pragma once
// Internal: what the focus model asks of the window system and learns from it. The window
// manager moves the keyboard between windows for the user's reasons (a click on a title bar,
// a switch of windows) and in answer to what the program did (a window it focused as it
// mapped it, its choice after a window went). The program's request for an activation carries
// the time of the user's action that led to it, so that a window manager that orders
// activations by time refuses it when the user acted since: the user's window keeps the
// keyboard.
//
// The X11 one learns when the window manager has dealt with a request where it can (the frame
// extents of a window of ours, which the window manager sets in order; the X server's own
// answer where no window manager takes requests); elsewhere the window system answers at once,
// and only one with a window manager moves the keyboard for the user (under the offscreen
// platform none does). The focus model stops waiting after answerBound() all the same.

#include <chrono>

namespace qv::ui {

class Form;

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Asks for the activation of the window (nullptr: none), once it is on screen, then for the
    // window manager's answer to everything asked so far: FocusModel::windowSystemAnswered().
    virtual void activateThenAnswer(Form* form) = 0;
    // Whether the window system's last move of the keyboard to this window was the user's: made
    // while the window manager owed the program no answer.
    virtual bool movedByTheUser(const Form& form) const = 0;
    // The program made the window active: a move of the keyboard there that the window system
    // reports later is one the program has followed already.
    virtual void followed(const Form& form) {}
    // The window system's last move of the keyboard, to this window, only caught up with a
    // move the program followed at the user's last action, which then opened another window.
    virtual bool caughtUpWithTheProgram(const Form& form) const { return false; }
    // The window with the keyboard is about to leave the screen for `next`: where the window
    // system can, the keyboard goes there first, so that no key typed before the window manager
    // chose lands nowhere.
    virtual void handOverKeyboard(Form& leaving, Form& next) {}
    // How long the program waits for an answer a window manager may never give.
    virtual std::chrono::milliseconds answerBound() const { return std::chrono::seconds(2); }
    virtual void reset() {}
};

// The one in use, made for the platform on first use.
WindowSystem& windowSystem();
// Tests: another one (nullptr: the platform's again); returns the one it replaces, if set so.
WindowSystem* setWindowSystem(WindowSystem* system);

}  // namespace qv::ui
