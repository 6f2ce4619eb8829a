#pragma once
// The benches' clock: each figure is the best of several runs, the machine being shared.

#include <QElapsedTimer>
#include <functional>
#include <optional>

namespace qv::bench {

inline double millisecondsOf(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// What is timed, and what runs untimed before and after it.
struct Timed {
    std::function<void()> run;
    std::function<void()> prepare = [] {};
    std::function<void()> finish = [] {};
};

struct BestTimes {
    double ms = 1e18;
    double floorMs = 0;  // 0 when there is no floor
};

// The best of `runs` runs of the action and of its floor, taken in turn so that both meet the
// same state of the machine.
inline BestTimes bestInTurn(int runs, const Timed& action, const std::optional<Timed>& floor = std::nullopt)
{
    BestTimes best;
    if (floor)
        best.floorMs = 1e18;
    const auto time = [](const Timed& timed, double& bestMs) {
        timed.prepare();
        QElapsedTimer clock;
        clock.start();
        timed.run();
        bestMs = std::min(bestMs, millisecondsOf(clock));
        timed.finish();
    };
    for (int i = 0; i < runs; ++i) {
        time(action, best.ms);
        if (floor)
            time(*floor, best.floorMs);
    }
    return best;
}

}  // namespace qv::bench
