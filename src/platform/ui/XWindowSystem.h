#pragma once
// Internal: the window system of an X11 display. An activation is asked for once the window is
// mapped, with the X server's time of the moment (a window manager refuses one older than the
// user's last action, such as the Alt+F4 that closed the window with the keyboard). Then the
// window manager is asked for the frame extents of a window of our own
// (_NET_REQUEST_FRAME_EXTENTS), which it answers after everything asked before; each move of
// the keyboard it makes to a window of ours (focus, WM_TAKE_FOCUS, the echo of an activation
// asked for) is noted as it comes from the X server, in order with that answer.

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
    bool movedByTheUser(const Form& form) const override;
    void reset() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    struct Connection;  // the X connection Qt opened, and the names it knows

private:
    explicit XWindowSystem(std::unique_ptr<Connection> connection);
    void exposed(QWindow& window);
    void askForTheTime();
    void activate(QWindow& window, std::uint32_t time);
    void askForAnswer();
    void keyboardMoved(std::uint32_t window);

    std::unique_ptr<Connection> x_;
    class ExposeWatch;
    std::unique_ptr<ExposeWatch> watch_;
    QPointer<QWindow> waitingFor_;  // the window to activate once it is on screen
    QPointer<QWindow> activating_;  // the window to activate once the X server told the time
    std::uint32_t clock_ = 0;       // a window of ours whose property changes tell the time
    std::uint32_t probe_ = 0;       // the window whose frame extents are asked for
    std::unordered_map<std::uint32_t, bool> movedByUser_;
};

}  // namespace qv::ui
