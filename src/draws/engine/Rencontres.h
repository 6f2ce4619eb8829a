#pragma once
// The round table `rencontres`: the games of one round, by draw codes.

#include <array>
#include <vector>

namespace qv::draws {

struct Game {
    // A side's draw codes fill it from the left; 0 is no player.
    std::array<int, 3> team1{};
    std::array<int, 3> team2{};
    int terrain = 0;  // the pitch, or minus the game number when the game has no pitch of its own
    // The teams' numbers in `scores` and `Evolution`, which need not be a player's code of the
    // round; 0 is no team (a bye game).
    int equipe_1 = 0;
    int equipe_2 = 0;
};

// Game g of the round at index g - 1.
using Rencontres = std::vector<Game>;

struct DrawnRound {
    int tour = 0;
    Rencontres rencontres;
    std::vector<int> exempts;  // the draw codes that sit out this round, in the order they were placed
};

}  // namespace qv::draws
