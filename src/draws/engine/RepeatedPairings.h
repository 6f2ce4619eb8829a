#pragma once
// The pairings of a drawn tournament that repeat an earlier round: two players in one team
// again, or facing each other again.

#include "draws/engine/RoundRows.h"

#include <vector>

namespace qv::draws {

// A round and two draw codes: the lower first for team-mates; for opponents a player of the
// game's first team, then one of its second.
struct RepeatedPair {
    int tour = 0;
    int joueur = 0;
    int other = 0;
    bool operator==(const RepeatedPair&) const = default;
};

struct RepeatedPairings {
    std::vector<RepeatedPair> mates;
    std::vector<RepeatedPair> opponents;
};

// Over every round of the rows (a team is a round and a team number; `terrain` is not read),
// each pairing already met in an earlier round, on either side for opponents, once, by round
// then codes.
RepeatedPairings repeatedPairings(std::vector<EvolutionRow> places, const std::vector<ScoresRow>& games);

}  // namespace qv::draws
