#pragma once
// What the windows queued runs, as the program's event loop runs it once a handler is done.

namespace qv::ui::testing {

// The pending events: what a handler queued, then what that queued in turn, and on until the
// focus model has nothing left for the event loop; a bounded number of turns.
void letPendingEventsRun();

}  // namespace qv::ui::testing
