#pragma once
// Internal: the application-wide event gate (refuses user input while busy), and Qt's pixmap
// cache kept empty.

namespace qv::ui {

void installAppHooks();

}  // namespace qv::ui
