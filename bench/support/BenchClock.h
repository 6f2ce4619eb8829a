#pragma once
// The benches' clock: each figure is the best of several runs, the machine being shared. Both
// the wall time and the process's CPU time are taken: the CPU time is what the work costs
// whatever else the machine runs meanwhile.

#include <QElapsedTimer>
#include <algorithm>
#include <ctime>
#include <functional>
#include <optional>

namespace qv::bench {

inline double millisecondsOf(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// The CPU time of every thread of the process so far.
inline double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The wall and CPU time since it was made.
class Stopwatch {
public:
    Stopwatch() : cpuStart_(cpuMilliseconds()) { wall_.start(); }
    double wallMs() const { return millisecondsOf(wall_); }
    double cpuMs() const { return cpuMilliseconds() - cpuStart_; }

private:
    QElapsedTimer wall_;
    double cpuStart_;
};

// The best wall and the best CPU time of a series of runs, each the least of its own.
struct Best {
    double ms = 1e18;
    double cpuMs = 1e18;

    void keep(const Stopwatch& clock)
    {
        cpuMs = std::min(cpuMs, clock.cpuMs());
        ms = std::min(ms, clock.wallMs());
    }
};

// What is timed, and what runs untimed before and after it.
struct Timed {
    std::function<void()> run;
    std::function<void()> prepare = [] {};
    std::function<void()> finish = [] {};
};

// The best of the runs, in milliseconds; the floor's figures are 0 when there is no floor.
struct BestTimes {
    double ms = 1e18;
    double cpuMs = 1e18;
    double floorMs = 0;
    double floorCpuMs = 0;

    // The best of both, as if all their runs had been one series.
    void keepBest(const BestTimes& other)
    {
        ms = std::min(ms, other.ms);
        cpuMs = std::min(cpuMs, other.cpuMs);
        floorMs = std::min(floorMs, other.floorMs);
        floorCpuMs = std::min(floorCpuMs, other.floorCpuMs);
    }
};

// The best of `runs` runs of the action and of its floor, taken in turn so that both meet the
// same state of the machine.
inline BestTimes bestInTurn(int runs, const Timed& action, const std::optional<Timed>& floor = std::nullopt)
{
    BestTimes best;
    if (floor)
        best.floorMs = best.floorCpuMs = 1e18;
    const auto time = [](const Timed& timed, double& bestMs, double& bestCpuMs) {
        timed.prepare();
        const Stopwatch clock;
        timed.run();
        bestCpuMs = std::min(bestCpuMs, clock.cpuMs());
        bestMs = std::min(bestMs, clock.wallMs());
        timed.finish();
    };
    for (int i = 0; i < runs; ++i) {
        time(action, best.ms, best.cpuMs);
        if (floor)
            time(*floor, best.floorMs, best.floorCpuMs);
    }
    return best;
}

}  // namespace qv::bench
