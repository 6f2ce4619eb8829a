/*
 * Tests drawSizes, superFeasibility and checkDraw. drawSizes turns entry, shooter and team-size
 * counts into team, game and leftover counts. superFeasibility says whether a super mêlée of a
 * given number of rounds can place its byes. checkDraw gives a verdict on a whole DrawInput. Each
 * test runs a table of cases, and every failure names its case.
 */
#include "draws/engine/DrawSizes.h"
#include "draws/engine/DrawVerdict.h"

#include <gtest/gtest.h>

namespace qv::draws {
namespace {

TEST(DrawSizes, TeamsGamesAndLeftovers)
{
    struct Case {
        int nbj, p, nbequipes, nbrencontres, r;
    };
    // Each case reads nbj, p, then the expected team, game and leftover counts. For example, 13
    // entries two by two give 6 teams, 3 games and 1 leftover. The cases with 0 entries, or with p
    // = 0, must give zeros.
    const Case cases[] = {
        {13, 2, 6, 3, 1}, {23, 3, 7, 3, 5}, {7, 1, 7, 3, 1}, {6, 1, 6, 3, 0},
        {3, 2, 1, 0, 3},  {0, 2, 0, 0, 0},  {5, 2, 2, 1, 1}, {10, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const DrawSizes sizes = drawSizes(c.nbj, 0, c.p);
        EXPECT_EQ(sizes.nbequipes, c.nbequipes) << c.nbj << " entries by " << c.p;
        EXPECT_EQ(sizes.nbrencontres, c.nbrencontres) << c.nbj << " entries by " << c.p;
        EXPECT_EQ(sizes.r, c.r) << c.nbj << " entries by " << c.p;
    }
}

TEST(SuperFeasibility, RefusesByesThatCannotFallOnDistinctPlayers)
{
    using enum SuperFeasibility;
    struct Case {
        int nbj, nbt, p, rounds;
        SuperFeasibility expected;
    };
    // Each case gives entries, shooters, team size and rounds; the verdict also says which kind of
    // player runs out first.
    const Case cases[] = {
        // 10 doublettes, 2 shooters: r = 2, x = 0.
        {10, 2, 2, 5, TooManyPointersOut},
        {10, 2, 2, 4, Feasible},
        // 7 shooters: x = 3, 3 x 3 > 7.
        {10, 7, 2, 3, TooManyShootersOut},
        {10, 7, 2, 2, Feasible},
        // Nobody sits out when r = 0, however many shooters beyond one per team.
        {16, 10, 2, 6, Feasible},
        {12, 12, 2, 3, Feasible},
        // 11 doublettes, 6 shooters: r = 3, x = 2; one pointer out per round.
        {11, 6, 2, 4, TooManyShootersOut},
        {11, 6, 2, 3, Feasible},
        {11, 6, 2, 6, TooManyPointersOut},
        // No shooter: nothing to check.
        {10, 0, 2, 50, Feasible},
    };
    // drawSizes gets the shooter count here, unlike the test above where it is 0.
    for (const Case& c : cases)
        EXPECT_EQ(superFeasibility(drawSizes(c.nbj, c.nbt, c.p), c.rounds), c.expected)
            << c.nbj << " entries, " << c.nbt << " shooters, " << c.rounds << " rounds";
}

// Entries 1 to nbt are shooters and the rest pointers; byes default to rompustours and rounds to
// 4.
DrawInput inputOf(int nbj, int nbt, int p, DrawStyle style, ByesOption byes = ByesOption::rompustours, int rounds = 4)
{
    DrawInput input;
    for (int i = 1; i <= nbj; ++i)
        input.entries.push_back({i, i <= nbt});
    input.nbparequipe = p;
    input.tirage = style;
    input.gererompus = byes;
    input.nbparties = rounds;
    return input;
}

TEST(CheckDraw, RefusalsComeBeforeTheStylesNotBuiltYet)
{
    using enum DrawStyle;
    // The round defaults to 0; only the stored-draw case expects a refusal at round 1.
    const auto refused = [](Refusal why, int tour = 0) { return DrawVerdict::refused(why, tour); };
    const auto notSupported = DrawVerdict::notSupported;
    struct Case {
        const char* what;
        DrawInput input;
        DrawVerdict expected;
    };
    // Cases for unsupported, odd-sized and incomplete inputs must still come out as refusals,
    // which is the ordering the test name sets; only an unknown style is notSupported.
    const Case cases[] = {
        {"no entry", inputOf(0, 0, 2, tiragemelee), refused(Refusal::NoEntries)},
        {"one team", inputOf(3, 0, 2, tiragemelee), refused(Refusal::NoGame)},
        {"one formed team", inputOf(1, 0, 1, tirageequipes), refused(Refusal::NoGame)},
        {"no game in a stored draw", inputOf(3, 0, 2, tirageperso), refused(Refusal::NoGame)},
        {"four a side", inputOf(16, 0, 4, tiragemelee), refused(Refusal::BadTeamSize)},
        {"no player a side", inputOf(16, 0, 0, tiragemelee), refused(Refusal::BadTeamSize)},
        {"formed teams of two", inputOf(16, 0, 2, tirageequipes), refused(Refusal::BadTeamSize)},
        {"super A", inputOf(10, 2, 2, tiragesuper, ByesOption::rompustours, 5), refused(Refusal::TooManyPointersOut)},
        {"super B", inputOf(11, 6, 2, tiragesuper, ByesOption::rompustours, 4), refused(Refusal::TooManyShootersOut)},
        {"super", inputOf(10, 2, 2, tiragesuper), DrawVerdict::accepted()},
        {"super of single players", inputOf(10, 2, 1, tiragesuper), refused(Refusal::BadTeamSize)},
        {"stored draw without its rounds", inputOf(16, 0, 2, tirageperso), refused(Refusal::StoredRoundMissing, 1)},
        {"stored draw of one a side", inputOf(16, 0, 1, tirageperso), refused(Refusal::BadTeamSize)},
        {"varying teams", inputOf(10, 0, 2, tiragemelee, ByesOption::rompusequipes), DrawVerdict::accepted()},
        {"varying teams, nobody left over", inputOf(12, 0, 2, tiragemelee, ByesOption::rompusequipes),
         DrawVerdict::accepted()},
        {"7 doublettes: no place for the third leftover", inputOf(7, 0, 2, tiragemelee, ByesOption::rompusequipes),
         refused(Refusal::LeftoversWithoutPlace)},
        {"7 doublettes with byes", inputOf(7, 0, 2, tiragemelee), DrawVerdict::accepted()},
        {"7 triplettes: two against one", inputOf(7, 0, 3, tiragemelee, ByesOption::rompusequipes),
         refused(Refusal::LeftoversWithoutPlace)},
        {"8 triplettes: two against two", inputOf(8, 0, 3, tiragemelee, ByesOption::rompusequipes),
         DrawVerdict::accepted()},
        {"formed teams keep their byes", inputOf(7, 0, 1, tirageequipes, ByesOption::rompusequipes),
         DrawVerdict::accepted()},
        {"super mêlée keeps its byes", inputOf(7, 0, 3, tiragesuper, ByesOption::rompusequipes),
         DrawVerdict::accepted()},
        {"unknown style", inputOf(10, 0, 2, static_cast<DrawStyle>(7)), notSupported(Unsupported::UnknownStyle)},
        {"mêlée", inputOf(13, 3, 2, tiragemelee), DrawVerdict::accepted()},
        {"mêlée tête-à-tête", inputOf(5, 0, 1, tiragemelee), DrawVerdict::accepted()},
        {"formed teams", inputOf(7, 0, 1, tirageequipes), DrawVerdict::accepted()},
    };
    // DrawVerdict is compared with ==, so a case fails on a different refusal, a different round
    // or a different verdict kind.
    for (const Case& c : cases)
        EXPECT_EQ(checkDraw(c.input), c.expected) << c.what;
}

}  // namespace
}  // namespace qv::draws
