#pragma once
// Internal: the window system of an X11 display. An activation is asked for once the window is
// mapped, with the X time of the user's last action the program has seen (a key or button
// pressed or released, or the window manager's WM_DELETE_WINDOW or WM_TAKE_FOCUS for a close
// or a switch): a window manager that orders activations by time refuses it when the user acted
// since. It goes as _NET_ACTIVE_WINDOW where the window manager takes that request, otherwise
// the input focus is set as Qt sets it, at the current time.
//
// Then the answer: where the window manager sets frame extents on request, those of a window of
// ours never mapped, which it sets after dealing with everything asked before; where no window
// manager takes the request, the X server's answer to a change of a property of ours, which
// comes after the focus it set. Until a window manager that names the frame extents has set
// them once (fluxbox never does for a window never mapped), the window asked for getting the
// keyboard is its answer too; else the focus model's bound ends the wait. Each move of the
// keyboard to a window of ours (focus, WM_TAKE_FOCUS, the echo of an activation asked for) is
// noted as it comes from the X server, in order with that answer, and by the times of the
// user's presses and pointer crossings: a move to a window the program made active at the
// user's latest action only catches up with what the program followed already. A move the
// user made to the window Qt holds as active already, Qt does not report: it is followed here.

#include "platform/ui/WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <unordered_map>

class QWindow;

namespace qv::ui {

class XWindowSystem final : public WindowSystem, public QAbstractNativeEventFilter {
public:
    // nullptr when the application is not on an X11 display.
    static std::unique_ptr<XWindowSystem> create();
    ~XWindowSystem() override;

    void activateThenAnswer(Form* form) override;
    void handOverKeyboard(Form& leaving, Form& next) override;
    bool movedByTheUser(const Form& form) const override;
    void followed(const Form& form) override;
    bool caughtUpWithTheProgram(const Form& form) const override;
    void reset() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    struct XDisplay;  // the X connection Qt opened, the names it knows, what the window manager takes

private:
    explicit XWindowSystem(std::unique_ptr<XDisplay> display);
    void exposed(QWindow& window);
    void activate(QWindow& window);
    void askForAnswer();
    void answered();
    void keyboardMoved(std::uint32_t window);
    void followWhereQtWillNot(std::uint32_t window);
    void userActed(std::uint32_t time, bool begins);
    void pointerOrActionSeen(std::uint32_t time);

    std::unique_ptr<XDisplay> x_;
    class ExposeWatch;
    std::unique_ptr<ExposeWatch> watch_;
    QPointer<QWindow> waitingFor_;      // the window to activate once it is on screen
    std::uint32_t userTime_ = 0;        // the X time of the user's last action seen (0: none yet)
    std::uint32_t askedFor_ = 0;        // the window the last request named
    std::uint32_t echoWindow_ = 0;      // a window of ours whose property changes the X server answers
    bool echoAwaited_ = false;
    std::uint32_t frameProbe_ = 0;      // the window whose frame extents are asked for
    bool frameExtentsAnswered_ = false; // the window manager has set them once
    std::unordered_map<std::uint32_t, bool> movedByUser_;
    // The X time of the latest press, window manager's message or pointer crossing seen, the
    // window the program had active then, and the latest one when it last made each window active.
    std::uint32_t latestAction_ = 0;
    std::uint32_t activeAtLatestAction_ = 0;
    std::unordered_map<std::uint32_t, std::uint32_t> followedAt_;
    std::uint32_t caughtUpWith_ = 0;  // the window of the last move that only caught up
};

}  // namespace qv::ui
