#include "XInput.h"

#include "platform/ui/XAtom.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMargins>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace qv::e2e {
namespace {

// A fast typist: some fourteen keys a second.
const QString kKeyDelayMs = QStringLiteral("70");
constexpr int kXdotoolMs = 60000;
constexpr int kWindowManagerMs = 15000;  // the window manager to give a box the keyboard, to answer

void xdotool(const QStringList& arguments)
{
    QProcess run;
    run.start(QStringLiteral("xdotool"), arguments);
    const bool finished = run.waitForFinished(10000);
    EXPECT_TRUE(finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0)
        << "xdotool " << arguments.join(u' ').toStdString() << ": " << run.readAllStandardError().toStdString();
}

// xdotool runs while this loop takes the program's events, as the program would between keys.
void xdotoolWhileRunning(const QStringList& arguments)
{
    QProcess run;
    QEventLoop loop;
    QObject::connect(&run, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&run, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(kXdotoolMs, &loop, &QEventLoop::quit);
    run.start(QStringLiteral("xdotool"), arguments);
    if (run.state() != QProcess::NotRunning)
        loop.exec();
    const bool finished = run.state() == QProcess::NotRunning;
    if (!finished) {
        run.kill();
        run.waitForFinished(1000);
    }
    EXPECT_TRUE(finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0)
        << "xdotool " << arguments.join(u' ').toStdString() << ": " << run.readAllStandardError().toStdString();
}

// The pointer moved there, then a left click. The place is taken within the widget's window
// as the X server has it: the window manager may have moved the window without Qt hearing of
// it. The X server takes both in order; waiting for the move (--sync) would wait in vain when
// the pointer is there already.
QStringList clickAt(const QWidget& widget, QPoint at)
{
    const QWidget& window = *widget.window();
    const QPoint inWindow = widget.mapTo(&window, at);
    return {QStringLiteral("mousemove"),
            QStringLiteral("--window"),
            QString::number(window.winId()),
            QString::number(inWindow.x()),
            QString::number(inWindow.y()),
            QStringLiteral("click"),
            QStringLiteral("1")};
}

// Qt's own connection: a reply on it comes after every event the X server sent before, which Qt
// has then read.
xcb_connection_t* xConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The releases of a mouse button the program took, one a click: Qt hands each to the window
// (QWindow) before its widget.
class ReleaseCount final : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QWindow*>(receiver))
            ++count;
        return false;
    }
    int count = 0;
};

int releasesTaken()
{
    static ReleaseCount* const counter = [] {
        auto* installed = new ReleaseCount;
        installed->setParent(qApp);
        qApp->installEventFilter(installed);
        return installed;
    }();
    return counter->count;
}

}  // namespace

bool xdotoolAvailable() { return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(); }

void xKeys(const QDialog& box, const QString& keys)
{
    const unsigned long id = box.winId();
    if (!QTest::qWaitFor([&] { return xFocusedWindow() == id; }, kWindowManagerMs)) {
        ADD_FAILURE() << "the box did not take the keyboard";
        return;
    }
    windowManagerCaughtUp();
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

void xClickButton(const QDialog& box, const QString& text)
{
    windowManagerCaughtUp();  // the box where the window manager leaves it
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        if (!button->isVisible() || QString(button->text()).remove(u'&') != text)
            continue;
        xdotool(clickAt(*button, button->rect().center()));
        return;
    }
    ADD_FAILURE() << "no button " << text.toStdString() << " in the box";
}

// Keys by their names: a digit or a letter is its own name.
XHand& XHand::type(const QString& text)
{
    for (const QChar c : text)
        key(c == u'/' ? QStringLiteral("slash") : QString(c));
    return *this;
}

XHand& XHand::key(const QString& names)
{
    QStringList& commands = parts_.back();
    // One key command for keys in a row: its delay then runs between all of them.
    if (!keysLast_)
        commands << QStringLiteral("key") << QStringLiteral("--delay") << kKeyDelayMs;
    commands << names;
    keysLast_ = true;
    return *this;
}

XHand& XHand::click(const QWidget& widget, QPoint at)
{
    parts_.back() << clickAt(widget, at);
    parts_.emplace_back();
    keysLast_ = false;
    return *this;
}

XHand& XHand::click(const QWidget& widget) { return click(widget, widget.rect().center()); }

// The frame the window manager drew round the window, as Qt learnt it from the window manager.
// A person clicks where the title bar shows: the spot nearest its middle that no other window
// of ours may cover (twm leaves windows where they were put, over each other).
XHand& XHand::clickTitleBar(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const int y = (frame.top() + inner.top()) / 2;
    auto covered = [&](QPoint spot) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [&](const QWidget* other) {
            return other != &window && other->isVisible() && other->frameGeometry().contains(spot);
        });
    };
    QPoint at(frame.center().x(), y);
    const int margin = std::min(40, frame.width() / 4);  // the window manager's buttons
    for (int offset = 0; offset < frame.width() / 2 - margin && covered(at); offset += 8) {
        for (const int x : {frame.center().x() - offset, frame.center().x() + offset}) {
            if (!covered(QPoint(x, y))) {
                at = QPoint(x, y);
                break;
            }
        }
    }
    parts_.back() << QStringLiteral("mousemove") << QString::number(at.x()) << QString::number(at.y())
                  << QStringLiteral("click") << QStringLiteral("1");
    keysLast_ = false;
    return *this;
}

// A window manager that takes a click on a window to give it the keyboard holds the pointer
// until it has (a synchronous grab) while the keys typed next go on: on a busy machine they
// reach the program before the click. What the hand does next waits for the click to be there.
void XHand::run()
{
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].isEmpty())
            continue;
        const int before = releasesTaken();
        xdotoolWhileRunning(parts_[i]);
        const bool more = i + 1 < parts_.size() && !parts_[i + 1].isEmpty();
        if (more && !QTest::qWaitFor([&] { return releasesTaken() > before; }, kWindowManagerMs))
            ADD_FAILURE() << "the click did not reach the program";
    }
    parts_.assign(1, {});
    keysLast_ = false;
}

// None, or PointerRoot (the keyboard following the pointer over the root window), is a normal
// moment while a window closes: no window of ours has the keyboard yet.
unsigned long xFocusedWindow()
{
    xcb_connection_t* connection = xConnection();
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t{XCB_NONE};
    std::free(reply);
    return focus == XCB_INPUT_FOCUS_POINTER_ROOT ? 0 : focus;
}

bool windowManagerLists(const char* hint)
{
    xcb_connection_t* connection = xConnection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::vector<xcb_atom_t> supported =
        ui::xAtomList(connection, screen->root, ui::xAtom(connection, "_NET_SUPPORTED"));
    return std::find(supported.begin(), supported.end(), ui::xAtom(connection, hint)) != supported.end();
}

QPoint xInnerOrigin(const QWidget& window)
{
    xcb_connection_t* connection = xConnection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window.winId()), screen->root, 0, 0), nullptr);
    const QPoint origin = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
    std::free(reply);
    return origin;
}

QRect xFrame(const QWidget& window)
{
    xcb_connection_t* connection = xConnection();
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()),
                                                ui::xAtom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
                               nullptr);
    QMargins extents;  // left, right, top, bottom
    if (reply && xcb_get_property_value_length(reply) == 16) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        extents = QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                           static_cast<int>(values[3]));
    }
    std::free(reply);
    return QRect(xInnerOrigin(window), window.size()).marginsAdded(extents);
}

bool xHasState(const QWidget& window, const char* state)
{
    xcb_connection_t* connection = xConnection();
    const std::vector<xcb_atom_t> states =
        ui::xAtomList(connection, static_cast<xcb_window_t>(window.winId()), ui::xAtom(connection, "_NET_WM_STATE"));
    return std::find(states.begin(), states.end(), ui::xAtom(connection, state)) != states.end();
}

// A window manager takes the requests it redirects in the order the X server made them, and
// answers the new size asked for a window of ours that it does not manage by giving it: once
// that size is there, it has answered what came before. (Core X: every window manager answers
// it, where an EWMH request may go unanswered.)
void windowManagerCaughtUp()
{
    xcb_connection_t* connection = xConnection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t probe = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const std::uint32_t size[] = {2, 2};
    xcb_configure_window(connection, probe, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    const auto answered = [&] {
        xcb_get_geometry_reply_t* reply =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, probe), nullptr);
        const bool resized = reply && reply->width == 2 && reply->height == 2;
        std::free(reply);
        return resized;
    };
    EXPECT_TRUE(QTest::qWaitFor(answered, kWindowManagerMs)) << "the window manager did not answer";
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    QCoreApplication::processEvents();  // what came before its answer
}

}  // namespace qv::e2e
