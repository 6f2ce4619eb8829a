#include "draws/engine/StoredRounds.h"

#include <gtest/gtest.h>

namespace qv::draws {
namespace {

// 13 doublette players: three games and a byes row in each round.
std::vector<StoredRow> thirteen(int rounds)
{
    std::vector<StoredRow> rows;
    for (int t = 1; t <= rounds; ++t) {
        rows.push_back({13, t, {1, 7, 4, 10, 0, 0}, 1});
        rows.push_back({13, t, {2, 8, 5, 11, 0, 0}, 2});
        rows.push_back({13, t, {3, 9, 12, 13, 0, 0}, 3});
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
        {"a second team without its first player",
         [](auto& rows) { rows[9].J[2] = 0; }, 0, 3},
        {"a byes row with a player listed twice", [](auto& rows) { rows[15].J[2] = 6; }, 0, 4},
        {"a round missing after a broken one",
         [](auto& rows) { rows[1].J[0] = 1; rows.resize(12); }, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto rows = thirteen(4);
        c.change(rows);
        const auto check = checkStoredRounds(rows, 13, 2, 4);
        EXPECT_EQ(check.missing, c.missing);
        EXPECT_EQ(check.broken, c.broken);
        EXPECT_FALSE(check.ok());
    }
}

}  // namespace
}  // namespace qv::draws
