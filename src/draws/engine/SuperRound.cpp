#include "SuperRound.h"

#include <algorithm>
#include <vector>

namespace qv::draws {

namespace {

// The round table's place of each formula slot: first players first, then the others.
int* slotPlace(Game& game, int slot, int nbparequipe)
{
    static constexpr int doublettes[] = {0, 3, 1, 4};
    static constexpr int triplettes[] = {0, 3, 1, 2, 4, 5};
    const int column = (nbparequipe == 2 ? doublettes : triplettes)[slot - 1];
    return column < 3 ? &game.team1[static_cast<std::size_t>(column)] : &game.team2[static_cast<std::size_t>(column - 3)];
}

void setPitches(Rencontres& round, int t, int nbterrains)
{
    const int games = static_cast<int>(round.size());
    const int used = std::clamp(nbterrains, 0, games);  // terrainsutiles
    for (int i = 1; i <= games; ++i)
        round[static_cast<std::size_t>(i - 1)].terrain = i <= used ? (games + t + i - 3) % used + 1 : -i;
}

}  // namespace

Rencontres superFormulaRound(int t, int games, int nbparequipe)
{
    Rencontres round(static_cast<std::size_t>(std::max(games, 0)));
    for (int g = 1; g <= games; ++g)
        for (int j = 1; j <= 2 * nbparequipe; ++j)
            *slotPlace(round[static_cast<std::size_t>(g - 1)], j, nbparequipe)
                = (j - 1) * games + ((g - 1 + (t - 1) * j) % games) + 1;
    return round;
}

Rencontres tirsuper(int t, int games, int nbparequipe, int nbterrains, const SuperSchedules& schedules)
{
    const auto stored = schedules.find(t);
    Rencontres round = stored != schedules.end() ? stored->second : superFormulaRound(t, games, nbparequipe);
    setPitches(round, t, nbterrains);
    // Numbered by their first players; the byes step swaps players, never these numbers.
    for (Game& game : round) {
        game.equipe_1 = game.team1[0];
        game.equipe_2 = game.team2[0];
    }
    return round;
}

std::string scheduleRoundProblem(const Rencontres& round, int games, int nbparequipe)
{
    if (static_cast<int>(round.size()) != games)
        return std::to_string(round.size()) + " parties au lieu de " + std::to_string(games);
    const int leaders = 2 * games;
    const int codes = 2 * nbparequipe * games;
    std::vector<bool> seen(static_cast<std::size_t>(codes) + 1);
    for (const Game& game : round)
        for (const auto* team : {&game.team1, &game.team2})
            for (std::size_t place = 0; place < team->size(); ++place) {
                const int code = (*team)[place];
                const bool wanted = static_cast<int>(place) < nbparequipe;
                if (!wanted) {
                    if (code != 0)
                        return "un joueur de trop dans une équipe";
                    continue;
                }
                if (code < 1 || code > codes)
                    return "le code " + std::to_string(code) + " est hors de 1 à " + std::to_string(codes);
                if (seen[static_cast<std::size_t>(code)])
                    return "le code " + std::to_string(code) + " figure deux fois";
                seen[static_cast<std::size_t>(code)] = true;
                if ((place == 0) != (code <= leaders))
                    return "le code " + std::to_string(code) + (place == 0 ? " mène une équipe" : " ne mène pas son équipe");
            }
    return {};
}

}  // namespace qv::draws
