#include "platform/ui/XWindowSystem.h"

#include "platform/ui/FocusModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/XAtom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace qv::ui {

struct XWindowSystem::Connection {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_visualid_t visual = 0;
    xcb_atom_t requestFrameExtents = XCB_NONE;
    xcb_atom_t frameExtents = XCB_NONE;
    xcb_atom_t protocols = XCB_NONE;
    xcb_atom_t takeFocus = XCB_NONE;
    xcb_atom_t activeWindow = XCB_NONE;
    xcb_atom_t clockTick = XCB_NONE;
    bool answersFrameRequests = false;  // the window manager says it does
};

namespace {

bool supportedByWindowManager(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted)
{
    const std::vector<xcb_atom_t> supported = xAtomList(connection, root, xAtom(connection, "_NET_SUPPORTED"));
    return std::find(supported.begin(), supported.end(), wanted) != supported.end();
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
    auto x = std::make_unique<Connection>();
    x->connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x->connection)).data;
    x->root = screen->root;
    x->visual = screen->root_visual;
    x->requestFrameExtents = xAtom(x->connection, "_NET_REQUEST_FRAME_EXTENTS");
    x->frameExtents = xAtom(x->connection, "_NET_FRAME_EXTENTS");
    x->protocols = xAtom(x->connection, "WM_PROTOCOLS");
    x->takeFocus = xAtom(x->connection, "WM_TAKE_FOCUS");
    x->activeWindow = xAtom(x->connection, "_NET_ACTIVE_WINDOW");
    x->clockTick = xAtom(x->connection, "_QUIRVANE_TIME");
    x->answersFrameRequests = supportedByWindowManager(x->connection, x->root, x->requestFrameExtents);
    return std::unique_ptr<XWindowSystem>(new XWindowSystem(std::move(x)));
}

namespace {

xcb_window_t unmappedWindow(const XWindowSystem::Connection& x)
{
    const xcb_window_t window = xcb_generate_id(x.connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x.connection, XCB_COPY_FROM_PARENT, window, x.root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      x.visual, XCB_CW_EVENT_MASK, &events);
    return window;
}

}  // namespace

XWindowSystem::XWindowSystem(std::unique_ptr<Connection> connection)
    : x_(std::move(connection)), watch_(std::make_unique<ExposeWatch>(*this))
{
    clock_ = unmappedWindow(*x_);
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
    activating_ = nullptr;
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
    activating_ = window;
    askForTheTime();
}

void XWindowSystem::exposed(QWindow& window)
{
    if (&window != waitingFor_)
        return;
    window.removeEventFilter(watch_.get());
    waitingFor_ = nullptr;
    activating_ = &window;
    askForTheTime();
}

// An empty append to a property of ours: the X server says when it made it.
void XWindowSystem::askForTheTime()
{
    xcb_change_property(x_->connection, XCB_PROP_MODE_APPEND, clock_, x_->clockTick, XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(x_->connection);
}

// As a client asks for its own window, naming the window of ours that has the keyboard.
void XWindowSystem::activate(QWindow& window, std::uint32_t time)
{
    QWindow* focused = QGuiApplication::focusWindow();
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(window.winId());
    request.type = x_->activeWindow;
    request.data.data32[0] = 1;
    request.data.data32[1] = time;
    request.data.data32[2] = focused && focused != &window ? static_cast<std::uint32_t>(focused->winId()) : XCB_NONE;
    xcb_send_event(x_->connection, 0, x_->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(x_->connection);
}

// A window of ours, never mapped, whose frame extents the window manager sets once it has
// dealt with every request that came before.
void XWindowSystem::askForAnswer()
{
    if (probe_)
        xcb_destroy_window(x_->connection, probe_);
    probe_ = 0;
    if (!x_->answersFrameRequests) {
        focusModel().windowSystemAnswered();
        return;
    }
    probe_ = unmappedWindow(*x_);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = probe_;
    request.type = x_->requestFrameExtents;
    xcb_send_event(x_->connection, 0, x_->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(x_->connection);
}

void XWindowSystem::keyboardMoved(std::uint32_t window) { movedByUser_[window] = !focusModel().awaitingWindowSystem(); }

bool XWindowSystem::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
    case XCB_FOCUS_IN: {
        const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        // Qt takes no focus that only follows the pointer.
        if (focus->detail != XCB_NOTIFY_DETAIL_POINTER)
            keyboardMoved(focus->event);
        break;
    }
    case XCB_CLIENT_MESSAGE: {
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        // Qt activates a window on the window manager's WM_TAKE_FOCUS, and on the echo of an
        // activation asked for, before the X server moves the focus.
        if ((client->type == x_->protocols && client->data.data32[0] == x_->takeFocus)
            || client->type == x_->activeWindow)
            keyboardMoved(client->window);
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (property->window == clock_ && property->atom == x_->clockTick && activating_) {
            QWindow* window = activating_;
            activating_ = nullptr;
            activate(*window, property->time);
            askForAnswer();
            break;
        }
        if (probe_ && property->window == probe_ && property->atom == x_->frameExtents
            && property->state == XCB_PROPERTY_NEW_VALUE) {
            xcb_destroy_window(x_->connection, probe_);
            xcb_flush(x_->connection);
            probe_ = 0;
            focusModel().windowSystemAnswered();
        }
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

void XWindowSystem::reset()
{
    if (waitingFor_)
        waitingFor_->removeEventFilter(watch_.get());
    waitingFor_ = nullptr;
    activating_ = nullptr;
    movedByUser_.clear();
}

}  // namespace qv::ui
