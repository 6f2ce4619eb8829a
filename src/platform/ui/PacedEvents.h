#pragma once
// DoEvents for a loop over many rows (a printout): the windows still repaint, at most once a
// frame. A turn of the event loop at every row cost a printout of a thousand entries a seventh
// of its work, and on X each turn also flushes the connection to the X server.
//
//   PacedEvents events;
//   for (...) { events.DoEvents(); printRow(...); }

#include <cstdint>
#include <functional>

namespace qv::ui {

inline constexpr std::int64_t frameMilliseconds = 16;

class PacedEvents {
public:
    using Clock = std::function<std::int64_t()>;  // milliseconds, never going back

    // The first frame counts from now.
    explicit PacedEvents(Clock now = steadyMilliseconds);

    // DoEvents() once a frame has passed since it last ran (or since the start).
    void DoEvents();

    static std::int64_t steadyMilliseconds();

private:
    Clock now_;
    std::int64_t lastRun_;
};

}  // namespace qv::ui
