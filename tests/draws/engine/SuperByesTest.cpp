#include "draws/engine/SuperByes.h"
#include "draws/engine/DrawPlan.h"
#include "draws/engine/SuperRound.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace qv::draws {
namespace {

std::vector<DrawnRound> formulaRounds(int games, int p, int rounds)
{
    std::vector<DrawnRound> drawn;
    for (int t = 1; t <= rounds; ++t)
        drawn.push_back({t, tirsuper(t, games, p, 0, {}), {}});
    return drawn;
}

std::vector<bool> shooters(int nbj, std::set<int> codes)
{
    std::vector<bool> tireur(static_cast<std::size_t>(nbj) + 1);
    for (const int code : codes)
        tireur[static_cast<std::size_t>(code)] = true;
    return tireur;
}

TEST(SuperByes, NothingLeftOverOrOneRound)
{
    auto rounds = formulaRounds(2, 2, 3);
    const auto before = rounds;
    EXPECT_TRUE(exemptsuper(rounds, shooters(8, {}), 8, 0).byes.empty());
    EXPECT_EQ(rounds[2].rencontres[1].team2, before[2].rencontres[1].team2);

    // Ten doublettes in one round: the two leftover codes sit out, from the highest down.
    auto one = formulaRounds(2, 2, 1);
    const SuperByes byes = exemptsuper(one, shooters(10, {}), 10, 2);
    EXPECT_FALSE(byes.failed());
    EXPECT_EQ(byes.byes, (std::vector<SuperBye>{{1, 10}, {1, 9}}));
}

TEST(SuperByes, ALeftoverTakesThePlaceOfTheOneWhoSitsOut)
{
    // Nine doublettes, no shooter, the formula's rounds (G = 2): leftover 9 plays each round
    // from 2 on in the place the replaced player had.
    auto rounds = formulaRounds(2, 2, 3);
    const auto before = rounds;
    const SuperByes byes = exemptsuper(rounds, shooters(9, {}), 9, 1);
    ASSERT_FALSE(byes.failed());
    ASSERT_EQ(byes.byes.size(), 3u);
    EXPECT_EQ(byes.byes[0], (SuperBye{1, 9}));
    std::set<int> out;
    for (std::size_t i = 1; i < byes.byes.size(); ++i) {
        const SuperBye& bye = byes.byes[i];
        EXPECT_TRUE(out.insert(bye.exempt).second) << "nobody sits out twice";
        const Rencontres& was = before[static_cast<std::size_t>(bye.tour - 1)].rencontres;
        const Rencontres& now = rounds[static_cast<std::size_t>(bye.tour - 1)].rencontres;
        for (std::size_t g = 0; g < was.size(); ++g)
            for (std::size_t place = 0; place < 3; ++place) {
                const bool swapped = was[g].team1[place] == bye.exempt;
                EXPECT_EQ(now[g].team1[place], swapped ? 9 : was[g].team1[place]);
            }
    }
    EXPECT_EQ(byes.byes[1], (SuperBye{2, 1})) << "in round 2 nobody is met again: the lowest code";
    // Code 1 led his team in round 2: the team keeps his number without him.
    const Game& game = rounds[1].rencontres[1];
    EXPECT_EQ(game.team1[0], 9);
    EXPECT_EQ(game.equipe_1, 1);
    EXPECT_EQ(before[1].rencontres[1].team1[0], 1);
}

// The pairings of the leftover codes that repeat: a team-mate met again as a team-mate, an
// opponent again as an opponent, leftovers among themselves included.
int leftoversMetAgain(const std::vector<DrawnRound>& rounds, int firstLeftover)
{
    std::map<std::pair<int, int>, int> mates, opponents;
    for (const DrawnRound& round : rounds)
        for (const Game& game : round.rencontres) {
            for (const auto* team : {&game.team1, &game.team2})
                for (const int a : *team)
                    for (const int b : *team)
                        if (a > 0 && a < b)
                            ++mates[{a, b}];
            for (const int a : game.team1)
                for (const int b : game.team2)
                    if (a > 0 && b > 0)
                        ++opponents[{std::min(a, b), std::max(a, b)}];
        }
    int repeats = 0;
    for (const auto* met : {&mates, &opponents})
        for (const auto& [pair, times] : *met)
            if (pair.second >= firstLeftover)
                repeats += times - 1;
    return repeats;
}

TEST(SuperByes, TheLeftoversMeetNobodyAgainWhereTheRoundsLeaveRoom)
{
    // Sizes where a search that never goes back on a player it passed over either ran out or
    // gave a leftover a team-mate or an opponent a second time; the formula's rounds.
    const struct {
        int p, nbj, rounds, shooters;  // the shooters hold the codes 1 on
    } cases[] = {
        {2, 19, 5, 0}, {2, 23, 4, 10}, {3, 16, 4, 0}, {3, 22, 5, 0}, {3, 14, 5, 0}, {3, 41, 4, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "P " << c.p << ", " << c.nbj << " players, " << c.rounds << " rounds");
        const int r = c.nbj % (2 * c.p);
        auto rounds = formulaRounds((c.nbj - r) / (2 * c.p), c.p, c.rounds);
        std::set<int> shooterCodes;
        for (int code = 1; code <= c.shooters; ++code)
            shooterCodes.insert(code);
        const std::vector<bool> tireur = shooters(c.nbj, shooterCodes);
        const SuperByes byes = exemptsuper(rounds, tireur, c.nbj, r);
        ASSERT_FALSE(byes.failed());
        EXPECT_EQ(leftoversMetAgain(rounds, c.nbj - r + 1), 0);
        EXPECT_EQ(static_cast<int>(byes.byes.size()), r * c.rounds);
        int leftoverShooters = 0;
        for (int k = c.nbj - r + 1; k <= c.nbj; ++k)
            leftoverShooters += tireur[static_cast<std::size_t>(k)];
        std::set<int> out;
        std::map<int, int> shootersOut;
        for (const SuperBye& bye : byes.byes) {
            EXPECT_TRUE(out.insert(bye.exempt).second) << bye.exempt << " sits out twice";
            shootersOut[bye.tour] += tireur[static_cast<std::size_t>(bye.exempt)];
        }
        for (int t = 1; t <= c.rounds; ++t)
            EXPECT_EQ(shootersOut[t], leftoverShooters) << "a shooter for a shooter, round " << t;
        // The same rounds give the same byes.
        auto again = formulaRounds((c.nbj - r) / (2 * c.p), c.p, c.rounds);
        EXPECT_EQ(exemptsuper(again, tireur, c.nbj, r).byes, byes.byes);
    }
}

TEST(SuperByes, ALeftoverIsPlacedWhereASearchThatNeverGoesBackRunsOut)
{
    // Thirteen doublettes without a shooter over four formula rounds: a search that passes over
    // each player once, never to try him again, runs out for leftover 13.
    auto rounds = formulaRounds(3, 2, 4);
    const SuperByes byes = exemptsuper(rounds, shooters(13, {}), 13, 1);
    ASSERT_FALSE(byes.failed());
    std::set<int> out;
    for (int t = 1; t <= 4; ++t) {
        int inRound = 0;
        for (const SuperBye& bye : byes.byes)
            if (bye.tour == t) {
                ++inRound;
                EXPECT_TRUE(out.insert(bye.exempt).second) << bye.exempt;
            }
        EXPECT_EQ(inRound, 1) << "round " << t;
    }
    EXPECT_EQ(leftoversMetAgain(rounds, 13), 0);
}

TEST(SuperByes, WhereRepeatsCannotBeAvoidedTheDrawStillSucceeds)
{
    // Nine doublettes over nine rounds: leftover 9 meets two opponents a round, sixteen in all,
    // among eight players.
    auto rounds = formulaRounds(2, 2, 9);
    const SuperByes byes = exemptsuper(rounds, shooters(9, {}), 9, 1);
    ASSERT_FALSE(byes.failed());
    EXPECT_EQ(byes.byes.size(), 9u);
    EXPECT_GE(leftoversMetAgain(rounds, 9), 8);
}

TEST(SuperByes, FailsOnlyWhenNoPlayerOfTheKindIsLeft)
{
    // Ten doublettes over three rounds, leftovers 10 and 9. Leftover 10 a shooter with one
    // other shooter: after one swap none is left, whatever the search.
    auto rounds = formulaRounds(2, 2, 3);
    const auto before = rounds;
    SuperByes byes = exemptsuper(rounds, shooters(10, {1, 10}), 10, 2);
    EXPECT_TRUE(byes.failed());
    EXPECT_EQ(byes.failedCode, 10);
    EXPECT_TRUE(byes.failedShooter);
    EXPECT_TRUE(byes.byes.empty());
    for (std::size_t t = 0; t < rounds.size(); ++t)
        for (std::size_t g = 0; g < rounds[t].rencontres.size(); ++g) {
            EXPECT_EQ(rounds[t].rencontres[g].team1, before[t].rencontres[g].team1) << "no round changes";
            EXPECT_EQ(rounds[t].rencontres[g].team2, before[t].rencontres[g].team2) << "no round changes";
        }

    // Leftover 10 served, leftover 9 a pointer with pointers 5 and 9 only.
    rounds = formulaRounds(2, 2, 3);
    byes = exemptsuper(rounds, shooters(10, {1, 2, 3, 4, 6, 7, 8, 10}), 10, 2);
    EXPECT_TRUE(byes.failed());
    EXPECT_EQ(byes.failedCode, 9);
    EXPECT_FALSE(byes.failedShooter);
}

// Every rule of a planned super mêlée, over many sizes.
struct Sweep {
    int p;
    int nbj;
    int rounds;
    int shooters;
};

void checkPlan(const Sweep& c, const DrawInput& input, const DrawPlan& plan)
{
    const DrawSizes& s = plan.sizes;
    std::vector<bool> tireur(static_cast<std::size_t>(s.nbj) + 1);
    for (std::size_t i = 0; i < input.entries.size(); ++i)
        tireur[static_cast<std::size_t>(plan.codtirage[i])] = input.entries[i].tireur;
    const int firstLeftover = s.nbj - s.r + 1;
    std::map<int, int> byesOf;
    for (const DrawnRound& round : plan.rounds) {
        std::map<int, int> seen;
        int leadingShooters = 0, playingShooters = 0;
        for (const Game& game : round.rencontres)
            for (const auto* team : {&game.team1, &game.team2})
                for (int place = 0; place < s.nbparequipe; ++place) {
                    const int code = (*team)[static_cast<std::size_t>(place)];
                    ASSERT_GE(code, 1);
                    ASSERT_LE(code, s.nbj);
                    ++seen[code];
                    playingShooters += tireur[static_cast<std::size_t>(code)];
                    leadingShooters += place == 0 && tireur[static_cast<std::size_t>(code)];
                }
        EXPECT_EQ(static_cast<int>(round.exempts.size()), s.r) << "byes of round " << round.tour;
        std::multiset<bool> kindsOut, kindsIn;
        for (const int code : round.exempts) {
            ++seen[code];
            ++byesOf[code];
            kindsOut.insert(tireur[static_cast<std::size_t>(code)]);
            EXPECT_EQ(code >= firstLeftover, round.tour == 1) << "leftovers sit out round 1 alone";
        }
        for (int k = firstLeftover; k <= s.nbj; ++k)
            kindsIn.insert(tireur[static_cast<std::size_t>(k)]);
        if (round.tour > 1) {
            EXPECT_EQ(kindsOut, kindsIn) << "swaps keep the kind, round " << round.tour;
        }
        EXPECT_EQ(static_cast<int>(seen.size()), s.nbj) << "every code plays or sits out, round " << round.tour;
        for (const auto& [code, times] : seen)
            EXPECT_EQ(times, 1) << "code " << code << " round " << round.tour;
        EXPECT_EQ(leadingShooters, std::min(playingShooters, 2 * s.nbrencontres)) << "shooters lead";
    }
    for (const auto& [code, times] : byesOf)
        EXPECT_EQ(times, 1) << "code " << code << " sits out twice";
}

// Whether some kind has fewer players to sit out than its leftovers need: the draw codes put
// the shooters first, so the kinds of the codes follow from the counts alone.
bool tooFewOfAKind(const DrawSizes& s, int rounds)
{
    const int k = s.nbt == s.nbj ? s.nbj : std::min(s.nbt, 2 * s.nbrencontres);
    const auto isShooter = [&](int code) { return code <= k || code > s.nbj - (s.nbt - k); };
    for (const bool kind : {true, false}) {
        int leftovers = 0, others = 0;
        for (int code = 1; code <= s.nbj; ++code)
            if (isShooter(code) == kind)
                ++(code > s.nbj - s.r ? leftovers : others);
        if ((rounds - 1) * leftovers > others)
            return true;
    }
    return false;
}

TEST(SuperMeleePlan, InvariantsOverSizes)
{
    int drawn = 0;
    for (const int p : {2, 3})
        for (int nbj = 4 * p; nbj <= 70; nbj += 3)
            for (const int rounds : {1, 3, 5})
                for (const int quarters : {0, 1, 2, 4}) {
                    const Sweep c{p, nbj, rounds, nbj * quarters / 4};
                    DrawInput input;
                    for (int i = 1; i <= nbj; ++i)
                        input.entries.push_back({i, i <= c.shooters});
                    input.nbparequipe = p;
                    input.tirage = DrawStyle::tiragesuper;
                    input.nbparties = rounds;
                    input.nbterrains = nbj / 8;
                    SeededRandomSource random(static_cast<std::uint64_t>(nbj * 100 + rounds * 10 + quarters));
                    const DrawPlan plan = planDraw(input, random);
                    SCOPED_TRACE(testing::Message() << "P " << p << ", " << nbj << " players, " << rounds << " rounds, "
                                                    << c.shooters << " shooters");
                    if (plan.verdict.kind == DrawVerdict::Kind::Refused)
                        continue;
                    // Without shooters the counts refuse nothing: the byes step finds out.
                    EXPECT_EQ(plan.verdict.kind == DrawVerdict::Kind::Failed, tooFewOfAKind(plan.sizes, rounds));
                    if (!plan.verdict.ok()) {
                        EXPECT_TRUE(plan.rounds.empty());
                        continue;
                    }
                    ASSERT_EQ(static_cast<int>(plan.rounds.size()), rounds);
                    checkPlan(c, input, plan);
                    ++drawn;
                }
    EXPECT_GT(drawn, 300);
}

}  // namespace
}  // namespace qv::draws
