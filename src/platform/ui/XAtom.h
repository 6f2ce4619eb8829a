#pragma once
// Internal: an X11 atom by its name, through the X connection Qt opened (XCB_ATOM_NONE when
// the server gives none).

#include <xcb/xcb.h>

namespace qv::ui {

xcb_atom_t xAtom(xcb_connection_t* connection, const char* name);

}  // namespace qv::ui
