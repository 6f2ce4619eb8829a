// The reads of the result windows on a real database copy.

#include "results/ResultStore.h"
#include "support/TempProgramFolder.h"
#include "support/rows/TournamentRows.h"

#include <gtest/gtest.h>

namespace qv::results {
namespace {

using db::Sql;

TEST(ResultStore, MissingResultsCountGamesOfTheRoundWithoutScoreAndNeverAByeOrAnotherTournament)
{
    test::TempProgramFolder folder;
    auto db = folder.openDatabase();
    const auto concours = test::addTournament(db, {});
    const auto other = test::addTournament(db, {});
    // Inserts one game with both scores set to the same value. An empty value leaves the game
    // without a score.
    const auto game = [&](std::int32_t c, int tour, int one, int two, db::Value score) {
        db.Execute(
            Sql("insert into scores (concours, tour, equipe_1, equipe_2, score_1, score_2) values (?, ?, ?, ?, ?, ?)"),
            {c, tour, one, two, score, score});
    };
    game(concours, 1, 1, 2, {}), game(concours, 1, 3, 4, 13), game(concours, 1, 5, 0, {});
    game(concours, 2, 1, 3, {}), game(concours, 2, 2, 4, {}), game(other, 1, 1, 2, {});

    // In round 1 only the 1-2 game counts. The 3-4 game has a score, and the 5-0 game is a bye
    // against team 0, so it never counts.
    EXPECT_EQ(missingResultCount(db, concours, 1), 1);
    EXPECT_EQ(missingResultCount(db, concours, 2), 2);
    EXPECT_EQ(missingResultCount(db, concours, 3), 0);
    // The other tournament's game is counted only under that tournament's number.
    EXPECT_EQ(missingResultCount(db, other, 1), 1);
}

}  // namespace
}  // namespace qv::results
