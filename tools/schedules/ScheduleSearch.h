#pragma once
// The search for stored super-mêlée schedules: round 1 is the formula's, then round after
// round a beam of schedules is grown, each by a few annealed rounds, and those with the fewest
// repeated team-mates and, among those, the fewest repeated opponents so far are kept, so that
// every prefix of rounds is good.

#include "draws/engine/Rencontres.h"

#include <cstdint>
#include <vector>

namespace qv::schedules {

struct SearchEffort {
    int restarts = 3;                 // searches of each next round from each schedule kept
    long long movesPerPlayer = 2000;  // moves of one search, per player of the round,
    long long leastMoves = 200000;    // and at least this many
    int beamPlayers = 1200;           // schedules kept after each round: this divided by the
    int maxBeam = 60;                 // players, at least one and at most this many
};

// Rounds 1 to `rounds` of `games` games of teams of `nbparequipe` (2 or 3): each round holds
// every code 1 to 2 x P x games once, the teams' first players being 1 to 2 x games. Of the
// schedules kept at the end, the one with the fewest repeats summed over its prefixes.
// Deterministic for a given seed.
std::vector<draws::Rencontres> searchSchedule(int games, int nbparequipe, int rounds, std::uint64_t seed,
                                              const SearchEffort& effort = {});

}  // namespace qv::schedules
