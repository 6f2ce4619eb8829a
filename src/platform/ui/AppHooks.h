#pragma once
// Internal: the application-wide event gate (refuses user input while busy).

namespace qv::ui {

void installAppHooks();

}  // namespace qv::ui
