/*
 * Runs one aggregate query over a tournament's games and counts the rows it returns. The bench can
 * then time SQL grouping on its own, without the program's ranking code.
 */
#include "RankingFloor.h"

namespace qv::bench {

int aggregateRanking(db::Database& db, std::int32_t concours)
{
    // Each game is read twice: once for the players of equipe_1 with score_1 as their own, once
    // for equipe_2 with the scores swapped. A 13–7 game gives team 1's players own 13 and won 1,
    // and team 2's players own 7 and won 0.
    auto rs =
        db.OpenSnapshot(db::Sql("select joueur, count(*) as games, sum(own > opponent) as won, sum(own) as pp from ("
                                " select Evolution.joueur as joueur, scores.score_1 as own, scores.score_2 as opponent"
                                " from scores inner join Evolution on Evolution.concours = scores.concours"
                                " and Evolution.tour = scores.tour and Evolution.equipe = scores.equipe_1"
                                " where scores.concours = ")
                        << concours
                        << " union all select Evolution.joueur, scores.score_2, scores.score_1"
                           " from scores inner join Evolution on Evolution.concours = scores.concours"
                           " and Evolution.tour = scores.tour and Evolution.equipe = scores.equipe_2"
                           " where scores.concours = "
                        << concours << ") group by joueur");
    // Each row is one player with at least one game, so the count is the number of players
    // aggregated.
    int players = 0;
    for (; !rs.EOF(); rs.MoveNext())
        ++players;
    return players;
}

}  // namespace qv::bench
