#pragma once
// What the windows queued runs, as the program's event loop runs it once a handler is done.

namespace qv::ui::testing {

// Three turns of the pending events: what a handler queued, then what that queued in turn.
void letPendingEventsRun();

}  // namespace qv::ui::testing
