#pragma once
// What the action bench's timings share: waiting for the windows, and reaching them.

#include "BenchData.h"
#include "platform/ui/Forms.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <stdexcept>

namespace qv::bench {

// The round still without results; the rounds before it are scored.
inline constexpr std::int16_t lastRound = benchRounds;

// Lets the windows run until the condition holds; a minute without it is a fault of the bench.
template <class Condition>
void settle(Condition&& holds)
{
    QElapsedTimer clock;
    clock.start();
    while (!holds()) {
        QCoreApplication::processEvents();
        if (clock.elapsed() > 60000)
            throw std::runtime_error("a window never got to where the action ends");
    }
    QCoreApplication::processEvents();
}

template <class T>
T& window()
{
    return ui::forms().get<T>();
}

inline bool formedTeams(const BenchCase& c) { return c.style->nbparequipe == 1; }

}  // namespace qv::bench
