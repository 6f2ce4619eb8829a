#include "platform/ui/PacedEvents.h"

#include "platform/ui/Busy.h"

#include <chrono>

namespace qv::ui {

PacedEvents::PacedEvents(Clock now) : now_(std::move(now)), lastRun_(now_()) {}

void PacedEvents::DoEvents()
{
    if (now_() - lastRun_ < frameMilliseconds)
        return;
    ui::DoEvents();
    // From after the turn: a turn that took long leaves the loop a whole frame of its own.
    lastRun_ = now_();
}

std::int64_t PacedEvents::steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace qv::ui
