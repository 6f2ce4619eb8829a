#pragma once
// Super mêlée: who sits out each round (`exemptsuper`). The r leftover codes, which no round
// places, sit out round 1; in every later round each of them takes the place of a player of
// his own kind (shooter or pointer) who then sits out, nobody sitting out twice.

#include "draws/engine/Rencontres.h"

#include <vector>

namespace qv::draws {

struct SuperBye {
    int tour = 0;
    int exempt = 0;
    bool operator==(const SuperBye&) const = default;
};

struct SuperByes {
    // Round 1's byes from the highest code down, then for each leftover code from the highest
    // down its byes of rounds 2 onwards. Empty after a failure.
    std::vector<SuperBye> byes;
    int failedCode = 0;  // the leftover code no player of his kind was left for, or 0
    bool failedShooter = false;

    bool failed() const { return failedCode != 0; }
};

// Whether a leftover code whose forward search runs out is searched on for.
enum class ByesFallback {
    Off,
    On
};

// `rounds` are the tournament's rounds 1 to R, each placing the codes 1 to nbj - r once;
// `tireur` tells by code (1 to nbj) who is a shooter. Each leftover code is first served
// by the forward-only search over the candidates of his kind (team-mates against team-mates,
// opponents against opponents side by side, round t itself included); where that search
// runs out, every player of his kind who has not sat out is tried again for each remaining
// round, one whose round brings none of the leftover's earlier team-mates or opponents
// first, else the fewest of them. A swapped-in player takes the place only: the team keeps
// its number. On failure the rounds keep the swaps made so far. Without the fallback, the
// forward search alone decides, and its running out is the failure.
SuperByes exemptsuper(std::vector<DrawnRound>& rounds, const std::vector<bool>& tireur, int nbj, int r,
                      ByesFallback fallback = ByesFallback::On);

}  // namespace qv::draws
