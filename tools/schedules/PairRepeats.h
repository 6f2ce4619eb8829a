#pragma once
// How often players meet again over the rounds of a super mêlée: a pair of players together
// in a team, or facing each other, once more than before counts one repeat.

#include "draws/engine/Rencontres.h"

#include <vector>

namespace qv::schedules {

struct Repeats {
    int mates = 0;      // repeated team-mate pairs
    int opponents = 0;  // repeated opponent pairs
    bool operator==(const Repeats&) const = default;
};

// The repeats of rounds 1 to t, for every t: element t - 1 counts rounds 1 to t. Codes run
// from 1 to `players`; a 0 is an empty place.
std::vector<Repeats> cumulativeRepeats(const std::vector<draws::Rencontres>& rounds, int players);

}  // namespace qv::schedules
