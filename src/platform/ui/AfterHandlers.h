#pragma once
// Work a handler leaves for when the handlers of the user's action are over (a window that
// unloads itself and hands over to another, say): it runs before the window system hears of
// the action, so that the keyboard goes straight where the action ends, through the guard.

#include <functional>

namespace qv::ui {

void afterHandlers(std::function<void()> work);

}  // namespace qv::ui
