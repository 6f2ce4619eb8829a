#include "RoundRows.h"

namespace qv::draws {

namespace {

void addOtherPlayers(std::vector<EvolutionRow>& rows, int tour, const std::array<int, 3>& team, int terrain)
{
    for (std::size_t column = 1; column < team.size() && team[column] >= 1; ++column)
        rows.push_back({tour, team[0], team[column], terrain});
}

}  // namespace

std::vector<EvolutionRow> evolutionRows(const DrawnRound& round)
{
    std::vector<EvolutionRow> rows;
    rows.reserve(round.rencontres.size() * 6);
    for (const Game& game : round.rencontres) {
        rows.push_back({round.tour, game.equipe1(), game.equipe1(), game.terrain});
        rows.push_back({round.tour, game.equipe2(), game.equipe2(), game.terrain});
        addOtherPlayers(rows, round.tour, game.team1, game.terrain);
        addOtherPlayers(rows, round.tour, game.team2, game.terrain);
    }
    return rows;
}

std::vector<ScoresRow> scoresRows(const DrawnRound& round)
{
    std::vector<ScoresRow> rows;
    rows.reserve(round.rencontres.size());
    for (const Game& game : round.rencontres)
        rows.push_back({round.tour, game.equipe1(), game.equipe2()});
    return rows;
}

std::vector<ByeRow> byeRows(const DrawnRound& round)
{
    std::vector<ByeRow> rows;
    rows.reserve(round.exempts.size());
    for (const int code : round.exempts)
        rows.push_back({round.tour, code});
    return rows;
}

}  // namespace qv::draws
