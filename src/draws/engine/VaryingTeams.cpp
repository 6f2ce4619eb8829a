#include "VaryingTeams.h"

#include "draws/engine/FixedTeams.h"

#include <algorithm>
#include <utility>

namespace qv::draws {

namespace {

// Game i of U in round t: pitch i + t brought into 1 to N, or minus the game number beyond N.
int pitchOf(int i, int t, int nbterrains, int games)
{
    if (nbterrains < games && i > nbterrains)
        return -i;
    return ((i + t - 1) % nbterrains) + 1;
}

// Triplettes: the leftover players with third players taken from the last games make one
// extra game; a third player moved there leaves his place empty.
Game extraGame(Rencontres& rencontres, int nbj, int r)
{
    const auto games = rencontres.size();
    auto& last = rencontres[games - 1];
    const auto takeThird = [](std::array<int, 3>& team) { return std::exchange(team[2], 0); };
    Game extra;
    extra.team1 = {nbj, r >= 2 ? nbj - 1 : takeThird(last.team1), 0};
    switch (r) {
    case 1:
        // With a single game there is no second third player: such sizes are refused before.
        extra.team2 = {takeThird(last.team2), games >= 2 ? takeThird(rencontres[games - 2].team2) : 0, 0};
        break;
    case 2:
        extra.team2 = {takeThird(last.team1), takeThird(last.team2), 0};
        break;
    case 3:
        extra.team2 = {nbj - 2, takeThird(last.team2), 0};
        break;
    case 4:
        extra.team2 = {nbj - 2, nbj - 3, 0};
        break;
    default:
        extra.team2 = {nbj - 2, nbj - 3, nbj - 4};
        break;
    }
    return extra;
}

// Any other team size: each leftover code in the first empty place, games in order, team 1
// before team 2. First places are all taken, so the teams keep their numbers.
void addToFirstTeams(Rencontres& rencontres, int nbj, int r)
{
    int code = nbj - r + 1;
    for (Game& game : rencontres)
        for (auto* team : {&game.team1, &game.team2})
            for (int& place : *team)
                if (place == 0 && code <= nbj)
                    place = code++;
}

Rencontres firstRound(const DrawSizes& sizes)
{
    Rencontres rencontres = tirequipes(1, sizes, 0);
    if (sizes.r == 0)
        return rencontres;
    if (sizes.nbparequipe == 3) {
        Game extra = extraGame(rencontres, sizes.nbj, sizes.r);
        extra.equipe_1 = extra.team1[0];
        extra.equipe_2 = extra.team2[0];
        rencontres.push_back(extra);
    } else
        addToFirstTeams(rencontres, sizes.nbj, sizes.r);
    return rencontres;
}

// Team 2 of game i plays game i + 1 next, with its number, the last game's team 2 game 1.
Rencontres nextRound(const Rencontres& previous)
{
    Rencontres rencontres = previous;
    for (std::size_t i = 0; i < previous.size(); ++i) {
        Game& next = rencontres[(i + 1) % previous.size()];
        next.team2 = previous[i].team2;
        next.equipe_2 = previous[i].equipe_2;
    }
    return rencontres;
}

}  // namespace

bool drawsVaryingTeams(const DrawInput& input, const DrawSizes& sizes)
{
    return input.tirage == DrawStyle::tiragemelee && input.gererompus == ByesOption::rompusequipes && sizes.r > 0;
}

bool varyingTeamsFit(const DrawSizes& sizes)
{
    const int games = sizes.nbrencontres;
    if (sizes.nbparequipe == 3)
        return sizes.r != 1 || games >= 2;
    // Each game of a smaller team size has 2 × (3 − P) empty places.
    return sizes.r <= 2 * (3 - sizes.nbparequipe) * games;
}

Rencontres tirrompus(int t, const DrawSizes& sizes, int nbterrains, const Rencontres& previous)
{
    if (sizes.nbrencontres < 1)
        return {};
    Rencontres rencontres = t == 1 ? firstRound(sizes) : nextRound(previous);
    const int games = static_cast<int>(rencontres.size());
    for (int i = 1; i <= games; ++i)
        rencontres[static_cast<std::size_t>(i - 1)].terrain = pitchOf(i, t, nbterrains, games);
    return rencontres;
}

std::vector<DrawnRound> varyingTeamsRounds(const DrawSizes& sizes, int nbparties, int nbterrains)
{
    std::vector<DrawnRound> rounds;
    rounds.reserve(static_cast<std::size_t>(std::max(nbparties, 0)));
    Rencontres previous;
    for (int t = 1; t <= nbparties; ++t) {
        previous = tirrompus(t, sizes, nbterrains, previous);
        rounds.push_back({t, previous, {}});
    }
    return rounds;
}

}  // namespace qv::draws
