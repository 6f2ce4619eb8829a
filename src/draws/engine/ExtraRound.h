#pragma once
// The extra round `tirtourcompl`: one more round in which the players who sat out play
// together, shooters first, each away from his earlier team-mates (for formed teams, from the
// teams he has met).

#include "draws/engine/Rencontres.h"

#include <vector>

namespace qv::draws {

struct ExtraRoundInput {
    int tour = 0;              // the extra round's number, nbparties + 1
    int nbparequipe = 1;       // 1: formed teams, both teams of a game made in one pass
    int lastPitch = 0;         // the games after it have no pitch of their own (-1)
    std::vector<bool> tireur;  // designated shooter, by draw code
};

struct ExtraRound {
    DrawnRound round;         // its teams numbered 1, 2, 3 ... in the order they are made
    std::vector<int> placed;  // the codes placed, in that order: their byes are marked `aparié`
};

// From the byes of `rounds`, candidates in order of their bye (round, then the higher code
// first), shooters before pointers; a player who sat out twice is placed once. There are as
// many games as the players left fill whole; a place with no compatible candidate left takes
// the first one left.
ExtraRound tirtourcompl(const std::vector<DrawnRound>& rounds, const ExtraRoundInput& input);

}  // namespace qv::draws
