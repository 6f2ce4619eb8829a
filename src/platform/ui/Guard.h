#pragma once
// Every entry from Qt into window code (an event, a signal) runs through guarded():
// a failure never crosses the Qt event loop; it is reported in a message box and the
// program goes on. Handlers raised by window code itself (a Text set that fires Change,
// a SetFocus that fires LostFocus) are plain calls: their failures reach the caller.

#include <functional>

namespace qv::ui {

void guarded(const std::function<void()>& action);

// True while some guarded entry runs (a handler is on the stack).
bool inHandler();

}  // namespace qv::ui
