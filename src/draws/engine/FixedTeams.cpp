/*
 * Lays out a round of fixed teams by rotating their draw codes, then gives the leftover codes the
 * places of players who sit out. tirequipes builds round t from nothing. tirexempts must then run
 * on that same table, one round after another from round 1, because it reads and extends the
 * shared `exempts` list.
 */
#include "FixedTeams.h"

#include <algorithm>

namespace qv::draws {

namespace {

// The players of a team after its first player's code, by team size and side.
void fillTeam(std::array<int, 3>& team, int first, int nbparequipe, int games, bool secondSide)
{
    // With G games, a team of two holds c and c + 2G. A team of three adds c + 3G on the first
    // side, or holds c, c + 3G and c + 4G on the second.
    team[0] = first;
    if (nbparequipe >= 2)
        team[1] = first + (secondSide && nbparequipe == 3 ? 3 : 2) * games;
    if (nbparequipe == 3)
        team[2] = first + (secondSide ? 4 : 3) * games;
}

}  // namespace

Rencontres tirequipes(int t, const DrawSizes& sizes, int nbterrains)
{
    const int games = sizes.nbrencontres;
    if (games < 1)
        return {};
    Rencontres rencontres(static_cast<std::size_t>(games));
    for (int i = 1; i <= games; ++i) {
        Game& game = rencontres[static_cast<std::size_t>(i - 1)];
        // Team 1 moves one game a round and team 2 moves two: with G = 4 and t = 2, game 1 meets
        // codes 2 and 7.
        fillTeam(game.team1, ((i - 1 + (t - 1)) % games) + 1, sizes.nbparequipe, games, false);
        fillTeam(game.team2, games + ((i - 1 + 2 * (t - 1)) % games) + 1, sizes.nbparequipe, games, true);
        game.equipe_1 = game.team1[0];
        game.equipe_2 = game.team2[0];
        // For example, 6 games on 4 pitches give 1, 2, 3, 4, -5, -6.
        game.terrain = (nbterrains < games && i > nbterrains) ? -i : i;
    }
    return rencontres;
}

std::vector<int> tirexempts(int t, const DrawSizes& sizes, Rencontres& rencontres, std::vector<int>& exempts)
{
    const int r = sizes.r;
    if (r == 0 || rencontres.empty())
        return {};
    if (t == 1)
        exempts.clear();
    const auto satOutBefore = exempts.size();
    // Only byes from earlier rounds count, and a team is matched by its first player alone.
    const auto hasSatOut = [&](int code) {
        return std::find(exempts.begin(), exempts.begin() + static_cast<std::ptrdiff_t>(satOutBefore), code)
               != exempts.begin() + static_cast<std::ptrdiff_t>(satOutBefore);
    };

    const int games = static_cast<int>(rencontres.size());
    const int players = std::clamp(sizes.nbparequipe, 1, 3);
    int placed = 0;
    bool secondSide = true;
    int g = games;
    bool testOn = true;
    while (true) {
        Game& game = rencontres[static_cast<std::size_t>(g - 1)];
        auto& team = secondSide ? game.team2 : game.team1;
        int& number = secondSide ? game.equipe_2 : game.equipe_1;
        if (!(testOn && hasSatOut(team[0]))) {
            for (int column = 0; column < players; ++column) {
                exempts.push_back(team[static_cast<std::size_t>(column)]);
                ++placed;
                // The leftover codes run from nbj - r + 1 to nbj: with nbj = 18 and r = 2, the
                // places taken get 17, then 18.
                team[static_cast<std::size_t>(column)] = sizes.nbj - r + placed;
                // The leftover player in the first place gives the team its number this round.
                if (column == 0)
                    number = team[0];
                if (placed == r)
                    return {exempts.begin() + static_cast<std::ptrdiff_t>(satOutBefore), exempts.end()};
            }
        }
        if (--g == 0) {
            g = games;
            if (secondSide)
                secondSide = false;
            else
                testOn = false;  // every team has sat out: they sit out again, first side from game G
        }
    }
}

}  // namespace qv::draws
