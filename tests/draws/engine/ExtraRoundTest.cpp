/*
 * Tests tirtourcompl, which builds one extra round out of the players who sat out earlier rounds.
 * Shooters are placed first in their teams, and a partner a player has already played with is
 * passed over when another is available. Games get team numbers in pairs from 1, and pitches up to
 * the last pitch given. Hand-built rounds cover the edge cases, such as nobody left fitting, more
 * games than pitches, and too few players for a game. Sweeps check that the plan adds this round
 * only with tourcompl, leftovers and more than one round, and that it places sat-out players once
 * each in whole games.
 */
#include "draws/engine/ExtraRound.h"

#include "draws/engine/DrawPlan.h"

#include <gtest/gtest.h>

#include <set>

namespace qv::draws {
namespace {

// The entries are numbered 1 to nbj with no shooters and a fixed seed, and only the rounds are
// returned.
std::vector<DrawnRound> drawnRounds(int nbj, int nbparequipe, int nbparties)
{
    DrawInput input;
    for (int i = 1; i <= nbj; ++i)
        input.entries.push_back({i, false});
    input.nbparequipe = nbparequipe;
    input.tirage = nbparequipe == 1 ? DrawStyle::tirageequipes : DrawStyle::tiragemelee;
    input.nbparties = nbparties;
    SeededRandomSource random(7);
    return planDraw(input, random).rounds;  // the rounds depend on the codes only, not on who holds them
}

// The arguments are, in order, the round number, the team size, the last pitch and a flag vector
// indexed by code. That vector has 40 places, so shooters must have codes below 40.
ExtraRoundInput extraInput(int tour, int nbparequipe, int lastPitch, std::vector<int> shooters = {})
{
    ExtraRoundInput input{tour, nbparequipe, lastPitch, std::vector<bool>(40, false)};
    for (const int code : shooters)
        input.tireur[static_cast<std::size_t>(code)] = true;
    return input;
}

using Side = std::array<int, 3>;

Game game(Side one, Side two, int terrain, int equipe_1, int equipe_2)
{
    Game g;
    g.team1 = one;
    g.team2 = two;
    g.terrain = terrain;
    g.equipe_1 = equipe_1;
    g.equipe_2 = equipe_2;
    return g;
}

// Fields are compared one by one, with the trace naming the game from 1. The extra round is always
// expected to have no byes.
void expectGames(const ExtraRound& extra, const std::vector<Game>& games)
{
    ASSERT_EQ(extra.round.rencontres.size(), games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const Game& got = extra.round.rencontres[i];
        EXPECT_EQ(got.team1, games[i].team1);
        EXPECT_EQ(got.team2, games[i].team2);
        EXPECT_EQ(got.terrain, games[i].terrain);
        EXPECT_EQ(got.equipe_1, games[i].equipe_1);
        EXPECT_EQ(got.equipe_2, games[i].equipe_2);
    }
    EXPECT_TRUE(extra.round.exempts.empty());
}

// Only the first place of each side is compared, in either order, so two teams are matched by
// their first codes.
bool met(const std::vector<DrawnRound>& rounds, int a, int b)
{
    for (const DrawnRound& round : rounds)
        for (const Game& g : round.rencontres)
            if ((g.team1[0] == a && g.team2[0] == b) || (g.team1[0] == b && g.team2[0] == a))
                return true;
    return false;
}

// Thirteen mêlée doublettes over 4 rounds, pitches not numbered: players 6, 5, 4 and 3 sat out.
TEST(ExtraRound, ThirteenDoublettePlayers)
{
    const auto rounds = drawnRounds(13, 2, 4);
    // The four who sat out make one game of two doublettes, on pitch 1 with team numbers 1 and 2,
    // and placed lists them in the order they stand in the game.
    const ExtraRound extra = tirtourcompl(rounds, extraInput(5, 2, 3));
    EXPECT_EQ(extra.round.tour, 5);
    expectGames(extra, {game({6, 5, 0}, {4, 3, 0}, 1, 1, 2)});
    EXPECT_EQ(extra.placed, (std::vector<int>{6, 5, 4, 3}));

    // Shooters first: 4 and 3 lead although they sat out later.
    const ExtraRound shooters = tirtourcompl(rounds, extraInput(5, 2, 3, {3, 4}));
    expectGames(shooters, {game({4, 3, 0}, {6, 5, 0}, 1, 1, 2)});
}

// Seven formed teams over 4 rounds: teams 6, 5, 4 and 3 sat out. Team 4's only candidate, team
// 3, has met it already: they meet again rather than leave a place empty.
TEST(ExtraRound, SevenFormedTeams)
{
    const auto rounds = drawnRounds(7, 1, 4);
    ASSERT_TRUE(met(rounds, 4, 3));
    // With a last pitch of 3, the two games take pitches 1 and 2 and team numbers 1 to 4 in pairs.
    const ExtraRound extra = tirtourcompl(rounds, extraInput(5, 1, 3));
    expectGames(extra, {game({6, 0, 0}, {5, 0, 0}, 1, 1, 2), game({4, 0, 0}, {3, 0, 0}, 2, 3, 4)});
    EXPECT_EQ(extra.placed, (std::vector<int>{6, 5, 4, 3}));
}

TEST(ExtraRound, CandidatesPassedOverTwiceSatOutAndShortage)
{
    // The first two rounds have no games and exist only for their byes. In round 3, 6 and 5 play
    // side by side, so 6, 5, 2 and 1 are the players who sat out.
    DrawnRound r1{1, {}, {6, 5}}, r2{2, {}, {6, 2}}, r3{3, {game({6, 5, 0}, {3, 4, 0}, 1, 6, 3)}, {2, 1}};
    // 5 has played with 6 and is passed over; 6's second bye is not a partner for 6.
    const ExtraRound passedOver = tirtourcompl({r1, r2, r3}, extraInput(4, 2, 3));
    expectGames(passedOver, {game({6, 2, 0}, {5, 1, 0}, 1, 1, 2)});
    // placed lists the first side and then the second, so 6 and 2 form one team and 5 and 1 the
    // other.
    EXPECT_EQ(passedOver.placed, (std::vector<int>{6, 2, 5, 1}));

    // Everyone left has played with 1: his partner is the first one left. 4 has played with 3.
    DrawnRound mates{1,
                     {game({1, 2, 0}, {9, 10, 0}, 1, 1, 9), game({1, 3, 0}, {11, 12, 0}, 2, 1, 11),
                      game({1, 4, 3}, {1, 7, 0}, 3, 1, 1)},
                     {}};
    // In the first round, 1 plays beside 2, 3, 4 and 7, so no one who sat out is a new partner for
    // 1. Five players sat out, so only one game of four can be formed.
    const ExtraRound noneFits =
        tirtourcompl({mates, DrawnRound{2, {}, {1}}, DrawnRound{3, {}, {2, 3, 4, 7}}}, extraInput(4, 2, 3));
    expectGames(noneFits, {game({1, 7, 0}, {4, 2, 0}, 1, 1, 2)});
    EXPECT_EQ(noneFits.placed, (std::vector<int>{1, 7, 4, 2})) << "one game for five players: 3 is left";

    // More games than pitches: the later ones have no pitch of their own.
    const ExtraRound pitches = tirtourcompl({DrawnRound{1, {}, {1, 2, 3, 4, 5}}}, extraInput(2, 1, 1));
    // Five teams sat out and there is one pitch, so two games are formed. The second game is
    // marked -1 rather than -2, and team 1 is left over.
    expectGames(pitches, {game({5, 0, 0}, {4, 0, 0}, 1, 1, 2), game({3, 0, 0}, {2, 0, 0}, -1, 3, 4)});

    // Three doublette players sat out, which is fewer than one game needs, so no game is formed.
    EXPECT_TRUE(tirtourcompl({DrawnRound{1, {}, {1, 2, 3}}}, extraInput(2, 2, 3)).round.rencontres.empty());
    EXPECT_TRUE(tirtourcompl({}, extraInput(2, 3, 3)).placed.empty());
}

TEST(ExtraRound, ThePlanAddsItOnlyToADrawWithByesOfMoreThanOneRound)
{
    // Each case gives the number of rounds the plan should hold. Twelve doublette players leave
    // nobody over, so that case adds no round even when an extra round is wanted.
    const struct {
        const char* what;
        int nbj;
        int nbparties;
        bool tourcompl;
        DrawStyle tirage;
        std::size_t rounds;
    } cases[] = {
        {"wanted", 13, 4, true, DrawStyle::tiragemelee, 5},
        {"not wanted", 13, 4, false, DrawStyle::tiragemelee, 4},
        {"no byes", 12, 4, true, DrawStyle::tiragemelee, 4},
        {"one round", 13, 1, true, DrawStyle::tiragemelee, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrawInput input;
        for (int i = 1; i <= c.nbj; ++i)
            input.entries.push_back({i, false});
        input.nbparequipe = 2;
        input.tirage = c.tirage;
        input.nbparties = c.nbparties;
        input.tourcompl = c.tourcompl;
        SeededRandomSource random(3);
        const DrawPlan plan = planDraw(input, random);
        EXPECT_EQ(plan.rounds.size(), c.rounds);
        // apparies holds the four players placed when a round was added, and nothing otherwise.
        EXPECT_EQ(plan.apparies.size(), c.rounds > static_cast<std::size_t>(c.nbparties) ? 4u : 0u);
    }
}

// A super mêlée: nobody but the leftover players sits out twice, and the extra round gathers
// the players who sat out, each once, shooters first.
TEST(ExtraRound, SuperMeleeGathersItsByes)
{
    // The super mêlée sweep flags entries where i % 4 == 1 as shooters. Sizes the plan refuses, or
    // that leave nobody over, are skipped, and drawn must pass 10 so the sweep checks enough draws
    // to mean something.
    int drawn = 0;
    for (const int p : {2, 3})
        for (int nbj = 4 * p + 1; nbj <= 50; nbj += 5)
            for (const int nbparties : {2, 4}) {
                SCOPED_TRACE(testing::Message() << nbj << " entries of " << p << ", " << nbparties << " rounds");
                DrawInput input;
                for (int i = 1; i <= nbj; ++i)
                    input.entries.push_back({i, i % 4 == 1});
                input.nbparequipe = p;
                input.tirage = DrawStyle::tiragesuper;
                input.nbparties = nbparties;
                input.tourcompl = true;
                SeededRandomSource random(static_cast<std::uint64_t>(nbj));
                const DrawPlan plan = planDraw(input, random);
                if (!plan.verdict.ok() || plan.sizes.r == 0)
                    continue;
                ++drawn;
                // A super mêlée with leftovers and tourcompl gains one round after the nbparties
                // drawn ones.
                ASSERT_EQ(static_cast<int>(plan.rounds.size()), nbparties + 1);
                std::set<int> satOut;
                for (int t = 0; t < nbparties; ++t)
                    satOut.insert(plan.rounds[static_cast<std::size_t>(t)].exempts.begin(),
                                  plan.rounds[static_cast<std::size_t>(t)].exempts.end());
                const std::set<int> placed(plan.apparies.begin(), plan.apparies.end());
                EXPECT_EQ(placed.size(), plan.apparies.size());
                EXPECT_TRUE(std::includes(satOut.begin(), satOut.end(), placed.begin(), placed.end()));
                // The players placed are those who sat out, rounded down to whole games. Seven
                // doublette players who sat out give 7 / 4 * 4 = 4 placed.
                EXPECT_EQ(static_cast<int>(placed.size()), static_cast<int>(satOut.size()) / (2 * p) * 2 * p);
                EXPECT_EQ(plan.rounds.back().tour, nbparties + 1);
            }
    EXPECT_GT(drawn, 10);
}

// Whatever the sizes, the extra round places players who sat out, each once, in whole games.
TEST(ExtraRound, SweepOfSizes)
{
    for (const int p : {1, 2, 3})
        for (int nbj = 2 * p + 1; nbj <= 40; nbj += 3)
            for (const int nbparties : {2, 5, 9}) {
                SCOPED_TRACE(testing::Message() << nbj << " entries of " << p << ", " << nbparties << " rounds");
                const auto rounds = drawnRounds(nbj, p, nbparties);
                std::set<int> satOut;
                for (const DrawnRound& round : rounds)
                    satOut.insert(round.exempts.begin(), round.exempts.end());
                // Codes 1 to 3 are marked as shooters and the last pitch is 2.
                const ExtraRound extra = tirtourcompl(rounds, extraInput(nbparties + 1, p, 2, {1, 2, 3}));
                const std::set<int> placed(extra.placed.begin(), extra.placed.end());
                EXPECT_EQ(placed.size(), extra.placed.size()) << "nobody twice";
                EXPECT_TRUE(std::includes(satOut.begin(), satOut.end(), placed.begin(), placed.end()));
                // This counts distinct players who sat out. With nine doublette players, 9 / 4 = 2
                // games.
                const int games = static_cast<int>(satOut.size()) / (2 * p);
                ASSERT_EQ(static_cast<int>(extra.round.rencontres.size()), games);
                EXPECT_EQ(static_cast<int>(placed.size()), games * 2 * p);
                for (int g = 1; g <= games; ++g) {
                    const Game& got = extra.round.rencontres[static_cast<std::size_t>(g - 1)];
                    // Game g takes team numbers 2g - 1 and 2g, is on pitch g up to the last pitch
                    // of 2, and on -1 after that.
                    EXPECT_EQ(got.equipe_1, 2 * g - 1);
                    EXPECT_EQ(got.equipe_2, 2 * g);
                    EXPECT_EQ(got.terrain, g <= 2 ? g : -1);
                }
            }
}

}  // namespace
}  // namespace qv::draws
