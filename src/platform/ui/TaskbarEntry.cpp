/*
 * Adds the skip-taskbar state to an X11 window's _NET_WM_STATE property, keeping every state
 * already listed.
 */
#include "platform/ui/TaskbarEntry.h"

#include "platform/ui/XAtom.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace qv::ui {

void leaveOutOfTaskbar(QWindow& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // Only X11 gives a native interface with a connection; on any other system nothing is done.
    if (!connection)
        return;
    const xcb_atom_t state = xAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = xAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    // If either atom could not be had, nothing is written.
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    // Added to the states already set: Qt adds its own to them as it maps the window.
    const auto id = static_cast<xcb_window_t>(window.winId());
    std::vector<xcb_atom_t> states = xAtomList(connection, id, state);
    // If the state is already listed, writing it again would only add a duplicate.
    if (std::find(states.begin(), states.end(), skip) != states.end())
        return;
    states.push_back(skip);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
}

}  // namespace qv::ui
