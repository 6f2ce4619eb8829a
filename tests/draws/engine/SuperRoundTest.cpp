/*
 * Checks how codenum and decodenum pack numbers into two characters, the formula rounds tirsuper
 * builds with their pitches, stored rounds that take the place of a formula round, and the rules
 * scheduleRoundProblem applies to a stored round. describe renders a round as text, so a whole
 * round can be compared in one expectation.
 */
#include "draws/engine/SuperRound.h"
#include "draws/engine/CodeNum.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qv::draws {
namespace {

// A round as "1 9 v 5 13 (1), ...": each side's codes, then the pitch.
std::string describe(const Rencontres& round)
{
    std::ostringstream text;
    const auto side = [&](const std::array<int, 3>& team) {
        // A side stops at its first 0 code, so doublettes print two codes even though the array
        // holds three.
        for (std::size_t i = 0; i < team.size() && team[i] > 0; ++i)
            text << (i ? " " : "") << team[i];
    };
    for (std::size_t g = 0; g < round.size(); ++g) {
        text << (g ? ", " : "");
        side(round[g].team1);
        text << " v ";
        side(round[g].team2);
        // A game beyond the pitches shows its negated game number, so the fourth game on three
        // pitches prints (-4).
        text << " (" << round[g].terrain << ")";
    }
    return text.str();
}

std::vector<int> bytes(const std::string& text)
{
    std::vector<int> codes;
    // The cast through unsigned char keeps characters above 127 from reading as negative.
    for (const char c : text)
        codes.push_back(static_cast<unsigned char>(c));
    return codes;
}

TEST(CodeNum, PacksTwoCharactersAndReadsThemBack)
{
    EXPECT_EQ(bytes(codenum(0)), (std::vector<int>{18, 16}));
    EXPECT_EQ(bytes(codenum(5)), (std::vector<int>{18, 21}));
    // Going from 111 to 112 moves the first character up by one and sets the second back to its
    // value for 0, which matches the high * 112 + low reading below.
    EXPECT_EQ(bytes(codenum(112)), (std::vector<int>{19, 16}));
    EXPECT_EQ(bytes(codenum(largestSevenBitPacked)), (std::vector<int>{127, 127}));
    // The key of round 3 of twelve games.
    EXPECT_EQ(bytes(codenum(12) + codenum(3)), (std::vector<int>{18, 28, 18, 19}));
    for (int n = 0; n <= 237 * 112 + 111; ++n)
        ASSERT_EQ(decodenum(codenum(n)), n) << n;
    // Within a longer text, the first and the last characters count.
    EXPECT_EQ(decodenum(codenum(7) + codenum(300)), (18 - 18) * 112 + (300 % 112));
}

TEST(CodeNum, SevenBitValuesHoldControlCharactersAndQuotes)
{
    std::string all;
    for (int n = 0; n <= largestSevenBitPacked; ++n)
        all += codenum(n);
    for (const char c : all)
        ASSERT_LT(static_cast<unsigned char>(c), 128);
    // Across the seven-bit range the packed text includes control characters, both quote marks and
    // a backslash.
    for (const char special : {'\x10', '\x1f', '"', '\'', '\\', '\x7f'})
        EXPECT_NE(all.find(special), std::string::npos) << static_cast<int>(special);
}

struct FormulaExample {
    const char* name;
    int games;
    int p;
    int nbterrains;
    int t;
    const char* round;
};

TEST(SuperRound, FormulaRoundsWithTheirPitches)
{
    // Pitches go to games only up to nbterrains and move between games from round to round. Any
    // game left without one, or every game when nbterrains is 0, gets minus its game number.
    const FormulaExample examples[] = {
        {"doublettes round 1", 4, 2, 3, 1, "1 9 v 5 13 (1), 2 10 v 6 14 (2), 3 11 v 7 15 (3), 4 12 v 8 16 (-4)"},
        {"doublettes round 2", 4, 2, 3, 2, "2 12 v 7 13 (2), 3 9 v 8 14 (3), 4 10 v 5 15 (1), 1 11 v 6 16 (-4)"},
        {"triplettes round 1", 3, 3, 5, 1, "1 7 10 v 4 13 16 (3), 2 8 11 v 5 14 17 (1), 3 9 12 v 6 15 18 (2)"},
        {"pitches not numbered", 2, 2, 0, 3, "1 5 v 3 7 (-1), 2 6 v 4 8 (-2)"},
    };
    for (const FormulaExample& e : examples)
        EXPECT_EQ(describe(tirsuper(e.t, e.games, e.p, e.nbterrains, {})), e.round) << e.name;

    // Triplettes round 2 on five pitches uses pitches 1, 2, 3 in game order.
    const Rencontres second = tirsuper(2, 3, 3, 5, {});
    EXPECT_EQ(second[0].terrain, 1);
    EXPECT_EQ(second[1].terrain, 2);
    EXPECT_EQ(second[2].terrain, 3);
}

TEST(SuperRound, AStoredRoundThenAFormulaRound)
{
    Rencontres stored(2);
    stored[0].team1 = {3, 6, 0};
    stored[0].team2 = {2, 7, 0};
    stored[1].team1 = {4, 5, 0};
    stored[1].team2 = {1, 8, 0};
    // The stored round must pass the rules for two games of doublettes before it serves as round
    // 1.
    ASSERT_EQ(scheduleRoundProblem(stored, 2, 2), ScheduleProblem{});
    const SuperSchedules schedules{{1, stored}};

    EXPECT_EQ(describe(tirsuper(1, 2, 2, 1, schedules)), "3 6 v 2 7 (1), 4 5 v 1 8 (-2)");
    // Round 2 has no stored schedule, so it comes out the same as with no schedules at all.
    EXPECT_EQ(describe(tirsuper(2, 2, 2, 1, schedules)), describe(tirsuper(2, 2, 2, 1, {})));
}

TEST(SuperRound, StoredRoundRules)
{
    const Rencontres good = superFormulaRound(1, 2, 3);
    using Kind = ScheduleProblem::Kind;
    EXPECT_EQ(scheduleRoundProblem(good, 2, 3), ScheduleProblem{});
    // With three games asked for, the problem names the two games the round has.
    EXPECT_EQ(scheduleRoundProblem(good, 3, 3), (ScheduleProblem{Kind::GameCount, 2})) << "another number of games";

    struct Broken {
        const char* name;
        std::size_t game;
        bool firstSide;
        std::size_t place;
        int code;
        ScheduleProblem problem;
    };
    const Broken broken[] = {
        {"a code twice", 1, false, 2, 7, {Kind::CodeTwice, 7}},
        {"a code beyond the round", 0, true, 1, 13, {Kind::CodeOutOfRange, 13}},
        {"an empty place", 0, true, 2, 0, {Kind::CodeOutOfRange, 0}},
        {"a pointer leading", 0, true, 0, 5, {Kind::PointerLeads, 5}},
    };
    for (const Broken& b : broken) {
        Rencontres round = good;
        auto& team = b.firstSide ? round[b.game].team1 : round[b.game].team2;
        // Each case edits one place in a copy of the good round, and the problem names the
        // offending code.
        team[b.place] = b.code;
        EXPECT_EQ(scheduleRoundProblem(round, 2, 3), b.problem) << b.name;
    }

    Rencontres behind = good;
    std::swap(behind[0].team1[1], behind[1].team1[0]);
    // Swapping a second-place code of game 1 with the leader of game 2 is reported as
    // ShooterBehind, naming code 2.
    EXPECT_EQ(scheduleRoundProblem(behind, 2, 3), (ScheduleProblem{Kind::ShooterBehind, 2}));

    Rencontres doublettes = superFormulaRound(1, 2, 2);
    doublettes[0].team2[2] = 9;
    // In doublettes the third place must stay empty; a code there is reported as ExtraPlayer.
    EXPECT_EQ(scheduleRoundProblem(doublettes, 2, 2), (ScheduleProblem{Kind::ExtraPlayer, 9}));
}

}  // namespace
}  // namespace qv::draws
