#include "platform/ui/XWindowSystem.h"

#include "platform/ui/FocusModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Guard.h"
#include "platform/ui/XAtom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qv::ui {

struct XWindowSystem::XDisplay {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_visualid_t visual = 0;
    xcb_atom_t supported = XCB_NONE;
    xcb_atom_t supportingCheck = XCB_NONE;
    xcb_atom_t requestFrameExtents = XCB_NONE;
    xcb_atom_t frameExtents = XCB_NONE;
    xcb_atom_t protocols = XCB_NONE;
    xcb_atom_t takeFocus = XCB_NONE;
    xcb_atom_t deleteWindow = XCB_NONE;
    xcb_atom_t activeWindow = XCB_NONE;
    xcb_atom_t echo = XCB_NONE;
    std::uint8_t inputExtension = 0;  // the major opcode of XInput, whose events Qt takes presses from
    // What the running window manager says it does: none when there is none, or none of EWMH's.
    bool takesActivationRequests = false;
    bool setsFrameExtents = false;

    void readWindowManager()
    {
        // A window manager names its check window on the root window, and the check window
        // names itself: a name left by one that has gone counts for nothing.
        const xcb_window_t check = xWindowProperty(connection, root, supportingCheck);
        const bool running = check != XCB_NONE && xWindowProperty(connection, check, supportingCheck) == check;
        const std::vector<xcb_atom_t> names = running ? xAtomList(connection, root, supported) : std::vector<xcb_atom_t>{};
        auto lists = [&](xcb_atom_t wanted) { return std::find(names.begin(), names.end(), wanted) != names.end(); };
        takesActivationRequests = lists(activeWindow);
        setsFrameExtents = lists(requestFrameExtents);
    }
};

namespace {

std::uint8_t majorOpcode(xcb_connection_t* connection, const char* extension)
{
    const xcb_query_extension_cookie_t cookie =
        xcb_query_extension(connection, static_cast<std::uint16_t>(std::strlen(extension)), extension);
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
    const std::uint8_t opcode = reply && reply->present ? reply->major_opcode : 0;
    std::free(reply);
    return opcode;
}

// XInput 2's key and button presses and releases, touch begin and end: the user's hand on one of
// our windows.
bool isUserInput(std::uint16_t type) { return (type >= 2 && type <= 5) || type == 18 || type == 20; }
// Of those, the ones that begin an action (its release ends the same action).
bool beginsAction(std::uint16_t type) { return type == 2 || type == 4 || type == 18; }
// XInput 2's pointer entering or leaving one of our windows.
bool isCrossing(std::uint16_t type) { return type == 7 || type == 8; }

// An XInput 2 device event's time follows its type and device (X protocol: xXIDeviceEvent).
std::uint32_t inputEventTime(const xcb_generic_event_t* event)
{
    std::uint32_t time = 0;
    std::memcpy(&time, reinterpret_cast<const char*>(event) + 12, sizeof time);
    return time;
}

xcb_window_t unmappedWindow(const XWindowSystem::XDisplay& x)
{
    const xcb_window_t window = xcb_generate_id(x.connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x.connection, XCB_COPY_FROM_PARENT, window, x.root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      x.visual, XCB_CW_EVENT_MASK, &events);
    return window;
}

void sendToRoot(const XWindowSystem::XDisplay& x, const xcb_client_message_event_t& message)
{
    xcb_send_event(x.connection, 0, x.root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

}  // namespace

// The window to activate once it is mapped: Qt would hold back an activation asked for
// before, and the answer asked for must follow the request itself.
class XWindowSystem::ExposeWatch final : public QObject {
public:
    explicit ExposeWatch(XWindowSystem& system) : system_(system) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose)
            if (auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed())
                system_.exposed(*window);
        return false;
    }

private:
    XWindowSystem& system_;
};

std::unique_ptr<XWindowSystem> XWindowSystem::create()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    auto x = std::make_unique<XDisplay>();
    x->connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x->connection)).data;
    x->root = screen->root;
    x->visual = screen->root_visual;
    x->supported = xAtom(x->connection, "_NET_SUPPORTED");
    x->supportingCheck = xAtom(x->connection, "_NET_SUPPORTING_WM_CHECK");
    x->requestFrameExtents = xAtom(x->connection, "_NET_REQUEST_FRAME_EXTENTS");
    x->frameExtents = xAtom(x->connection, "_NET_FRAME_EXTENTS");
    x->protocols = xAtom(x->connection, "WM_PROTOCOLS");
    x->takeFocus = xAtom(x->connection, "WM_TAKE_FOCUS");
    x->deleteWindow = xAtom(x->connection, "WM_DELETE_WINDOW");
    x->activeWindow = xAtom(x->connection, "_NET_ACTIVE_WINDOW");
    x->echo = xAtom(x->connection, "_QUIRVANE_ECHO");
    x->inputExtension = majorOpcode(x->connection, "XInputExtension");
    x->readWindowManager();
    return std::unique_ptr<XWindowSystem>(new XWindowSystem(std::move(x)));
}

XWindowSystem::XWindowSystem(std::unique_ptr<XDisplay> display)
    : x_(std::move(display)), watch_(std::make_unique<ExposeWatch>(*this))
{
    echoWindow_ = unmappedWindow(*x_);
    qGuiApp->installNativeEventFilter(this);
}

XWindowSystem::~XWindowSystem()
{
    if (qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

void XWindowSystem::activateThenAnswer(Form* form)
{
    if (waitingFor_)
        waitingFor_->removeEventFilter(watch_.get());
    waitingFor_ = nullptr;
    askedFor_ = XCB_NONE;
    QWindow* window = form ? form->widget()->windowHandle() : nullptr;
    if (!window) {
        askForAnswer();
        return;
    }
    if (!window->isExposed()) {
        waitingFor_ = window;
        window->installEventFilter(watch_.get());
        return;
    }
    activate(*window);
    askForAnswer();
}

void XWindowSystem::exposed(QWindow& window)
{
    if (&window != waitingFor_)
        return;
    window.removeEventFilter(watch_.get());
    waitingFor_ = nullptr;
    activate(window);
    askForAnswer();
}

// As a client asks for its own window, naming the window of ours that has the keyboard; where
// no window manager takes that request, the focus is set as Qt sets it.
void XWindowSystem::activate(QWindow& window)
{
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (x_->takesActivationRequests) {
        const xcb_timestamp_t time = userTime_ ? userTime_ : XCB_CURRENT_TIME;
        QWindow* focused = QGuiApplication::focusWindow();
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = id;
        request.type = x_->activeWindow;
        request.data.data32[0] = 1;
        request.data.data32[1] = time;
        request.data.data32[2] = focused && focused != &window ? static_cast<std::uint32_t>(focused->winId()) : XCB_NONE;
        sendToRoot(*x_, request);
    } else {
        // At the current time, as Qt sets the focus itself: a focus Qt set since the user's action
        // would otherwise win over the one asked for now.
        const xcb_void_cookie_t set
            = xcb_set_input_focus_checked(x_->connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
        xcb_discard_reply(x_->connection, set.sequence);
    }
    askedFor_ = id;
    xcb_flush(x_->connection);
}

// Set by the program that has the keyboard, before the unmap, at the time of the user's action
// that closes the window: refused by the X server when the keyboard moved since.
void XWindowSystem::handOverKeyboard(Form& leaving, Form& next)
{
    QWindow* from = leaving.widget()->windowHandle();
    QWindow* to = next.widget()->windowHandle();
    if (!userTime_ || !from || !to || !to->isExposed() || QGuiApplication::focusWindow() != from)
        return;
    const xcb_void_cookie_t set = xcb_set_input_focus_checked(
        x_->connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(to->winId()), userTime_);
    xcb_discard_reply(x_->connection, set.sequence);
    xcb_flush(x_->connection);
}

void XWindowSystem::askForAnswer()
{
    if (frameProbe_)
        xcb_destroy_window(x_->connection, frameProbe_);
    frameProbe_ = 0;
    echoAwaited_ = false;
    if (x_->setsFrameExtents) {
        // A window of ours, never mapped, whose frame extents the window manager sets once it has
        // dealt with every request that came before.
        frameProbe_ = unmappedWindow(*x_);
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = frameProbe_;
        request.type = x_->requestFrameExtents;
        sendToRoot(*x_, request);
    } else if (!x_->takesActivationRequests) {
        // The X server set the focus itself: its answer to an empty append comes after.
        echoAwaited_ = true;
        xcb_change_property(x_->connection, XCB_PROP_MODE_APPEND, echoWindow_, x_->echo, XCB_ATOM_INTEGER, 32, 0,
                            nullptr);
    }
    xcb_flush(x_->connection);
}

void XWindowSystem::answered()
{
    askedFor_ = XCB_NONE;
    if (frameProbe_)
        xcb_destroy_window(x_->connection, frameProbe_);
    frameProbe_ = 0;
    echoAwaited_ = false;
    xcb_flush(x_->connection);
    focusModel().windowSystemAnswered();
}

void XWindowSystem::keyboardMoved(std::uint32_t window)
{
    // The program was in this window at the user's latest action, or followed the user there at
    // it, and the action took it on to another: the window manager is catching up, the user did
    // nothing new.
    const auto followed = followedAt_.find(window);
    const bool caughtUp = latestAction_
                          && (window == activeAtLatestAction_
                              || (followed != followedAt_.end() && followed->second >= latestAction_));
    caughtUpWith_ = caughtUp ? window : XCB_NONE;
    movedByUser_[window] = !caughtUp && !focusModel().awaitingWindowSystem();
    if (movedByUser_[window])
        followWhereQtWillNot(window);
}

// Qt reports no activation of the window it holds as active already: the window manager kept
// the keyboard there against the program's request, and the user has now clicked its title bar.
void XWindowSystem::followWhereQtWillNot(std::uint32_t window)
{
    const auto holds = [window] {
        const QWindow* focused = QGuiApplication::focusWindow();
        return focused && static_cast<std::uint32_t>(focused->winId()) == window;
    };
    if (!holds())
        return;
    QMetaObject::invokeMethod(
        watch_.get(),
        [this, window, holds] {
            if (!holds() || !movedByUser_[window])
                return;
            for (Form* form : forms().loaded())
                if (static_cast<std::uint32_t>(form->widget()->internalWinId()) == window)
                    guarded([&] {
                        if (!form->isUnloading() && form->Visible())
                            focusModel().qtActivated(*form);
                    });
        },
        Qt::QueuedConnection);
}

void XWindowSystem::userActed(std::uint32_t time, bool begins)
{
    if (time == XCB_CURRENT_TIME)
        return;
    userTime_ = time;
    if (begins)
        pointerOrActionSeen(time);
}

void XWindowSystem::pointerOrActionSeen(std::uint32_t time)
{
    if (time == XCB_CURRENT_TIME || time <= latestAction_)
        return;
    latestAction_ = time;
    const Form* active = focusModel().activeForm();
    activeAtLatestAction_ = active ? static_cast<std::uint32_t>(active->widget()->internalWinId()) : XCB_NONE;
}

bool XWindowSystem::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
    // A button's click runs at its release, which a window manager counts as the user's too.
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
        userActed(reinterpret_cast<const xcb_key_press_event_t*>(event)->time,
                  (event->response_type & ~0x80) == XCB_KEY_PRESS);
        break;
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
        userActed(reinterpret_cast<const xcb_button_press_event_t*>(event)->time,
                  (event->response_type & ~0x80) == XCB_BUTTON_PRESS);
        break;
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
        pointerOrActionSeen(reinterpret_cast<const xcb_enter_notify_event_t*>(event)->time);
        break;
    case XCB_GE_GENERIC: {
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
        if (!x_->inputExtension || generic->extension != x_->inputExtension)
            break;
        if (isUserInput(generic->event_type))
            userActed(inputEventTime(event), beginsAction(generic->event_type));
        else if (isCrossing(generic->event_type))
            pointerOrActionSeen(inputEventTime(event));
        break;
    }
    case XCB_FOCUS_IN: {
        const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        // Qt takes no focus that only follows the pointer.
        if (focus->detail == XCB_NOTIFY_DETAIL_POINTER)
            break;
        keyboardMoved(focus->event);
        // A window manager not known to answer has dealt with the request once the window asked
        // for has the keyboard.
        if (frameProbe_ && !frameExtentsAnswered_ && focus->event == askedFor_)
            answered();
        break;
    }
    case XCB_CLIENT_MESSAGE: {
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (client->type == x_->protocols) {
            // A close or a switch of windows the window manager made for the user, at the user's time.
            const xcb_atom_t protocol = client->data.data32[0];
            if (protocol == x_->takeFocus || protocol == x_->deleteWindow)
                userActed(client->data.data32[1], true);
            // Qt activates a window on the window manager's WM_TAKE_FOCUS before the X server
            // moves the focus.
            if (protocol == x_->takeFocus)
                keyboardMoved(client->window);
        } else if (client->type == x_->activeWindow) {
            keyboardMoved(client->window);  // the echo of an activation asked for
        }
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (echoAwaited_ && property->window == echoWindow_ && property->atom == x_->echo)
            answered();
        else if (frameProbe_ && property->window == frameProbe_ && property->atom == x_->frameExtents
                 && property->state == XCB_PROPERTY_NEW_VALUE) {
            frameExtentsAnswered_ = true;
            answered();
        }
        else if (property->window == x_->root
                 && (property->atom == x_->supported || property->atom == x_->supportingCheck))
            x_->readWindowManager();  // a window manager came or went
        break;
    }
    default:
        break;
    }
    return false;
}

bool XWindowSystem::movedByTheUser(const Form& form) const
{
    const auto at = movedByUser_.find(static_cast<std::uint32_t>(form.widget()->internalWinId()));
    return at == movedByUser_.end() || at->second;
}

void XWindowSystem::followed(const Form& form)
{
    const auto id = static_cast<std::uint32_t>(form.widget()->internalWinId());
    movedByUser_[id] = false;
    followedAt_[id] = latestAction_;
}

bool XWindowSystem::caughtUpWithTheProgram(const Form& form) const
{
    return caughtUpWith_ != XCB_NONE && caughtUpWith_ == static_cast<std::uint32_t>(form.widget()->internalWinId());
}

void XWindowSystem::reset()
{
    if (waitingFor_)
        waitingFor_->removeEventFilter(watch_.get());
    waitingFor_ = nullptr;
    if (frameProbe_)
        xcb_destroy_window(x_->connection, frameProbe_);
    frameProbe_ = 0;
    echoAwaited_ = false;
    askedFor_ = XCB_NONE;
    caughtUpWith_ = XCB_NONE;
    activeAtLatestAction_ = XCB_NONE;
    movedByUser_.clear();
    followedAt_.clear();
}

}  // namespace qv::ui
