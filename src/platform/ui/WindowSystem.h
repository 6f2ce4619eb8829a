#pragma once
// Internal: what the focus model asks of the window system and learns from it. The window
// manager moves the keyboard between windows for the user's reasons (a click on a title bar,
// a switch of windows) and in answer to what the program did (a window it focused as it
// mapped it, its choice after a window went). It answers a program's requests in order, so
// the moves it makes before answering the program's last step are its answers to it.
//
// The X11 one asks the window manager for an answer it gives in order (the frame extents of
// a window of ours); elsewhere the window system answers at once, and only one with a window
// manager moves the keyboard for the user (under the offscreen platform none does).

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
    virtual void reset() {}
};

// The one in use, made for the platform on first use.
WindowSystem& windowSystem();
// Tests: another one (nullptr: the platform's again); returns the one it replaces, if set so.
WindowSystem* setWindowSystem(WindowSystem* system);

}  // namespace qv::ui
