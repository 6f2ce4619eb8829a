/*
 * Each call sends one xcb request, blocks for its reply, reads the reply only when it has the
 * expected type and format, and frees it before returning.
 */
#include "platform/ui/XAtom.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace qv::ui {

xcb_atom_t xAtom(xcb_connection_t* connection, const char* name)
{
    // An only_if_exists of 0 makes the server create the atom when the name is new.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // The error pointer is null, so a failed request shows only as a null reply, which gives
    // XCB_ATOM_NONE.
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

std::vector<xcb_atom_t> xAtomList(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    // The length is counted in 32-bit units from offset 0, so at most 4096 atoms are read and a
    // longer list comes back cut short.
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<xcb_atom_t> atoms;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The value length is in bytes: 12 bytes give 3 atoms.
        atoms.assign(values, values + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
    }
    std::free(reply);
    return atoms;
}

xcb_window_t xWindowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    xcb_window_t named = XCB_NONE;
    // One 32-bit window id is needed, so a value shorter than 4 bytes counts as unset.
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply) >= 4)
        named = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return named;
}

}  // namespace qv::ui
