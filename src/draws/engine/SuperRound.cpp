/*
 * Builds super mêlée rounds and checks stored ones. superFormulaRound fills each game's slots by a
 * formula, with slotPlace mapping slot numbers to team places. tirsuper uses a stored round
 * instead when there is one, then sets pitches and team numbers. scheduleRoundProblem walks a
 * stored round's places game by game, team 1 before team 2, and returns the first rule broken.
 */
#include "SuperRound.h"

#include <algorithm>
#include <vector>

namespace qv::draws {

namespace {

// The round table's place of each formula slot: first players first, then the others.
int* slotPlace(Game& game, int slot, int nbparequipe)
{
    // Columns 0 to 2 are team 1's places and 3 to 5 are team 2's. In doublettes, slots 1 and 2 are
    // the two first players and slots 3 and 4 their seconds. Slot counts from 1 up to 2 x
    // nbparequipe.
    static constexpr int doublettes[] = {0, 3, 1, 4};
    static constexpr int triplettes[] = {0, 3, 1, 2, 4, 5};
    const int column = (nbparequipe == 2 ? doublettes : triplettes)[slot - 1];
    return column < 3 ? &game.team1[static_cast<std::size_t>(column)]
                      : &game.team2[static_cast<std::size_t>(column - 3)];
}

void setPitches(Rencontres& round, int t, int nbterrains)
{
    const int games = static_cast<int>(round.size());
    // With nbterrains at 0 or below, used is 0 and every game gets minus its number, so no modulo
    // by zero is reached.
    const int used = std::clamp(nbterrains, 0, games);  // terrainsutiles
    // Example with games 3, used 2, t 1: game 1 gets (3+1+1-3)%2+1 = 1, game 2 gets 2, game 3 gets
    // -3.
    for (int i = 1; i <= games; ++i)
        round[static_cast<std::size_t>(i - 1)].terrain = i <= used ? (games + t + i - 3) % used + 1 : -i;
}

}  // namespace

Rencontres superFormulaRound(int t, int games, int nbparequipe)
{
    Rencontres round(static_cast<std::size_t>(std::max(games, 0)));
    // Slot j takes its codes from the block (j-1) x games + 1 to j x games, rotated by (t-1) x j.
    // For games 3 and t 2, game 1 gets 2 in slot 1 and 6 in slot 2.
    for (int g = 1; g <= games; ++g)
        for (int j = 1; j <= 2 * nbparequipe; ++j)
            *slotPlace(round[static_cast<std::size_t>(g - 1)], j, nbparequipe) =
                (j - 1) * games + ((g - 1 + (t - 1) * j) % games) + 1;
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

ScheduleProblem scheduleRoundProblem(const Rencontres& round, int games, int nbparequipe)
{
    using Kind = ScheduleProblem::Kind;
    if (static_cast<int>(round.size()) != games)
        return {Kind::GameCount, static_cast<int>(round.size())};
    const int leaders = 2 * games;
    const int codes = 2 * nbparequipe * games;
    std::vector<bool> seen(static_cast<std::size_t>(codes) + 1);
    for (const Game& game : round)
        for (const auto* team : {&game.team1, &game.team2})
            for (std::size_t place = 0; place < team->size(); ++place) {
                const int code = (*team)[place];
                // Places beyond the team size must stay 0; any code there is reported before its
                // range is checked.
                if (static_cast<int>(place) >= nbparequipe) {
                    if (code != 0)
                        return {Kind::ExtraPlayer, code};
                    continue;
                }
                if (code < 1 || code > codes)
                    return {Kind::CodeOutOfRange, code};
                if (seen[static_cast<std::size_t>(code)])
                    return {Kind::CodeTwice, code};
                seen[static_cast<std::size_t>(code)] = true;
                // A team's first place must hold a code of 1 to 2 x games, every other place a
                // higher one.
                if ((place == 0) != (code <= leaders))
                    return {place == 0 ? Kind::PointerLeads : Kind::ShooterBehind, code};
            }
    return {};
}

}  // namespace qv::draws
