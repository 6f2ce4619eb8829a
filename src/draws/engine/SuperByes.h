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

// `rounds` are the tournament's rounds 1 to R, each placing the codes 1 to nbj - r once;
// `tireur` tells by code (1 to nbj) who is a shooter. Of the placements of the leftover codes
// the step takes one that makes them meet the fewest players again: a team-mate again as a
// team-mate, an opponent again as an opponent, leftovers among themselves included. It looks
// depth first, the fewest repeats and then the lowest codes first, within a bounded amount of
// work, so that the same rounds always give the same byes. A swapped-in player takes the place
// only: the team keeps its number. It fails only when a kind has fewer players to sit out than
// its leftovers need, and then changes no round.
SuperByes exemptsuper(std::vector<DrawnRound>& rounds, const std::vector<bool>& tireur, int nbj, int r);

}  // namespace qv::draws
