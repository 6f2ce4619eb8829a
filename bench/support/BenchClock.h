#pragma once
// The benches' clock: each figure is the best of several runs, the machine being shared.

#include <QElapsedTimer>
#include <algorithm>

namespace qv::bench {

inline double millisecondsOf(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// The fewest milliseconds `run` took over `runs` runs; `prepare` and `finish` run untimed
// before and after each.
template <class Prepare, class Run, class Finish>
double bestOf(int runs, Prepare&& prepare, Run&& run, Finish&& finish)
{
    double best = 1e18;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer clock;
        clock.start();
        run();
        best = std::min(best, millisecondsOf(clock));
        finish();
    }
    return best;
}

template <class Prepare, class Run>
double bestOf(int runs, Prepare&& prepare, Run&& run)
{
    return bestOf(runs, prepare, run, [] {});
}

template <class Run>
double bestOf(int runs, Run&& run)
{
    return bestOf(
        runs, [] {}, run, [] {});
}

}  // namespace qv::bench
