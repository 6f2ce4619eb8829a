/*
 * Checks how stored draw rows become rounds. checkStoredRounds reports the first missing round and
 * the first broken round, storedRounds turns the rows into DrawnRound values, and planDraw with
 * the tirageperso style plays the stored rounds. Every case copies and edits thirteen(), so its
 * layout of four rows per round fixes the row indexes the cases use.
 */
#include "draws/engine/StoredRounds.h"

#include "draws/engine/DrawPlan.h"

#include <gtest/gtest.h>

namespace qv::draws {
namespace {

// 13 doublette players: three games and a byes row in each round.
std::vector<StoredRow> thirteen(int rounds)
{
    std::vector<StoredRow> rows;
    for (int t = 1; t <= rounds; ++t) {
        // A row holds the player count, the round, six codes and the pitch. In doublettes J1 and
        // J2 form one side and J3 and J4 the other, so codes 1 to 13 each appear once a round.
        rows.push_back({13, t, {1, 7, 4, 10, 0, 0}, 1});
        rows.push_back({13, t, {2, 8, 5, 11, 0, 0}, 2});
        rows.push_back({13, t, {3, 9, 12, 13, 0, 0}, 3});
        // A first code of 0 marks the byes row: the codes after it sit out, here only 6.
        rows.push_back({13, t, {0, 6, 0, 0, 0, 0}, 0});
    }
    return rows;
}

TEST(StoredRounds, CompleteRoundsPass)
{
    EXPECT_TRUE(checkStoredRounds(thirteen(4), 13, 2, 4).ok());
    EXPECT_TRUE(checkStoredRounds(thirteen(6), 13, 2, 4).ok()) << "rounds beyond the tournament's are not read";

    std::vector<StoredRow> byeGame = thirteen(1);
    byeGame[3] = {13, 1, {6, 0, 0, 0, 0, 0}, 4};  // player 6 alone: a team of one, not a bye
    // The value is the number of the broken round, so 1 here; 0 means none.
    EXPECT_EQ(checkStoredRounds(byeGame, 13, 2, 1).broken, 1);

    // 14 players: 6 and 14 form a team that has a bye game; J5 and J6 are not read in doublettes.
    std::vector<StoredRow> fourteen = thirteen(1);
    for (StoredRow& row : fourteen)
        row.njoueurs = 14;
    fourteen[0].J[4] = 99;
    fourteen[3] = {14, 1, {6, 14, 0, 0, 0, 0}, 4};
    EXPECT_TRUE(checkStoredRounds(fourteen, 14, 2, 1).ok());

    const std::vector<StoredRow> triplettes{{6, 1, {1, 2, 3, 4, 5, 6}, 1}, {7, 1, {1, 2, 3, 4, 5, 6}, 1}};
    EXPECT_TRUE(checkStoredRounds(triplettes, 6, 3, 1).ok()) << "rows of another count are left out";
}

TEST(StoredRounds, AMissingOrBrokenRoundIsNamed)
{
    const struct {
        const char* what;
        void (*change)(std::vector<StoredRow>&);
        int missing;
        int broken;
    } cases[] = {
        {"the last round missing", [](auto& rows) { rows.resize(12); }, 4, 0},
        {"a middle round missing", [](auto& rows) { rows.erase(rows.begin() + 4, rows.begin() + 8); }, 2, 0},
        {"a player twice", [](auto& rows) { rows[5].J[1] = 7; }, 0, 2},
        {"a player missing", [](auto& rows) { rows[7].J[1] = 0; }, 0, 2},
        {"a code beyond the entries", [](auto& rows) { rows[11].J[1] = 14; }, 0, 3},
        {"a negative code", [](auto& rows) { rows[11].J[1] = -6; }, 0, 3},
        {"a team of one", [](auto& rows) { rows[9].J[3] = 0; }, 0, 3},
        {"a second team without its first player", [](auto& rows) { rows[9].J[2] = 0; }, 0, 3},
        {"a byes row with a player listed twice", [](auto& rows) { rows[15].J[2] = 6; }, 0, 4},
        {"a round missing after a broken one",
         [](auto& rows) {
             // Round 1 gets code 1 twice and loses code 2, and round 4 is cut off. The check goes
             // on past a broken round, so both numbers come back.
             rows[1].J[0] = 1;
             rows.resize(12);
         },
         4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows come four to a round, so index 4 is round 2's first game, 9 and 11 lie in round 3,
        // and 15 is round 4's byes row.
        auto rows = thirteen(4);
        c.change(rows);
        const auto check = checkStoredRounds(rows, 13, 2, 4);
        EXPECT_EQ(check.missing, c.missing);
        EXPECT_EQ(check.broken, c.broken);
        EXPECT_FALSE(check.ok());
    }
}

TEST(StoredRounds, RowsBecomeRoundsInStoredOrder)
{
    const std::vector<StoredRow> rows{
        {14, 2, {2, 8, 5, 11, 0, 0}, -1}, {14, 1, {0, 6, 13, 0, 0, 0}, 0}, {14, 1, {3, 9, 12, 14, 7, 7}, 2},
        {14, 1, {1, 7, 0, 0, 0, 0}, 1},   {14, 3, {1, 2, 3, 4, 0, 0}, 1},
    };
    const auto rounds = storedRounds(rows, 14, 2, 2);
    ASSERT_EQ(rounds.size(), 2u);
    // Rounds come out by round number even though a round 2 row is stored first. The round 3 row
    // is dropped because only two rounds are asked for.
    EXPECT_EQ(rounds[0].tour, 1);
    EXPECT_EQ(rounds[0].exempts, (std::vector<int>{6, 13}));
    ASSERT_EQ(rounds[0].rencontres.size(), 2u);
    // Within a round the games keep their stored order, so the pitch 2 game comes before the pitch
    // 1 game, and the byes row becomes exempts, not a game.
    const Game& first = rounds[0].rencontres[0];
    EXPECT_EQ(first.team1, (std::array<int, 3>{3, 9, 0}));
    EXPECT_EQ(first.team2, (std::array<int, 3>{12, 14, 0})) << "J5 and J6 are not read in doublettes";
    // Each team number is the first code of its side; a side with no codes, as in the bye game,
    // gets 0.
    EXPECT_EQ(first.equipe_1, 3);
    EXPECT_EQ(first.equipe_2, 12);
    EXPECT_EQ(first.terrain, 2);
    const Game& byeGame = rounds[0].rencontres[1];
    EXPECT_EQ(byeGame.equipe_1, 1);
    EXPECT_EQ(byeGame.equipe_2, 0);
    EXPECT_EQ(rounds[1].rencontres.size(), 1u);
    EXPECT_EQ(rounds[1].rencontres[0].terrain, -1);
}

// A planned stored draw: codes handed out, its stored rounds, never an extra round.
TEST(StoredRounds, APlannedStoredDrawHasItsRoundsOnly)
{
    DrawInput input;
    for (int i = 1; i <= 13; ++i)
        input.entries.push_back({i, false});
    input.nbparequipe = 2;
    input.tirage = DrawStyle::tirageperso;
    input.nbparties = 4;
    input.tourcompl = true;
    input.storedRows = thirteen(4);
    SeededRandomSource random(5);
    const DrawPlan plan = planDraw(input, random);
    ASSERT_TRUE(plan.verdict.ok());
    // Every entry gets a draw code, and only the four stored rounds are planned, with player 6
    // sitting out round 4.
    EXPECT_EQ(plan.codtirage.size(), 13u);
    ASSERT_EQ(plan.rounds.size(), 4u);
    EXPECT_EQ(plan.rounds[3].exempts, (std::vector<int>{6}));
    EXPECT_TRUE(plan.apparies.empty());

    input.storedRows.pop_back();  // round 4 loses its byes row: player 6 is missing
    // Dropping the last row removes round 4's byes row, so the refusal carries round number 4.
    EXPECT_EQ(planDraw(input, random).verdict, DrawVerdict::refused(Refusal::StoredRoundBroken, 4));
}

}  // namespace
}  // namespace qv::draws
