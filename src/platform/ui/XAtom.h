#pragma once
// Internal: X11 atoms through the X connection Qt opened: an atom by its name (XCB_ATOM_NONE
// when the server gives none), the atoms a window's property lists, the window it names.

#include <xcb/xcb.h>

#include <vector>

namespace qv::ui {

xcb_atom_t xAtom(xcb_connection_t* connection, const char* name);

// The atoms of a property of type ATOM (_NET_SUPPORTED, _NET_WM_STATE...); none when it is unset.
std::vector<xcb_atom_t> xAtomList(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property);

// The window a property of type WINDOW names (_NET_SUPPORTING_WM_CHECK...); XCB_NONE when it is unset.
xcb_window_t xWindowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property);

}  // namespace qv::ui
