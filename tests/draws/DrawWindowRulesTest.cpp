// What the draw window offers, refuses or asks about the byes, over the cases that tell the
// three apart.

#include "draws/DrawWindowRules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace qv::draws {
namespace {

// One case is the players, the team size, the style code, the rounds, the byes option and whether
// the choice was already offered, then the three answers expected.
struct ByesCase {
    const char* what;
    int nbj;
    int nbparequipe;
    std::int16_t tirage;
    std::int16_t nbparties;
    std::int16_t gererompus;
    bool alreadyOffered;
    bool offers;
    bool refuses;
    bool asks;
};

class ByesRules : public ::testing::TestWithParam<ByesCase> {};

TEST_P(ByesRules, DecideFromTheSizes)
{
    const ByesCase& c = GetParam();
    const DrawSizes sizes = drawSizes(c.nbj, 0, c.nbparequipe);
    EXPECT_EQ(offersByesChoice(sizes, c.tirage, c.alreadyOffered), c.offers) << c.what;
    EXPECT_EQ(refusesVaryingTeams(sizes, c.gererompus, c.nbparties), c.refuses) << c.what;
    EXPECT_EQ(asksByesQuestion(sizes, c.gererompus, c.nbparties), c.asks) << c.what;
}

// r is what is left once whole games are taken out. For example 10 doublette players in games of 4
// leave 2. 23 triplette players in games of 6 leave 5, and over 6 rounds those 30 byes make
// exactly 5 games.
INSTANTIATE_TEST_SUITE_P(
    DrawWindow, ByesRules,
    ::testing::Values(
        // 10 doublettes: r = 2, nbrencontres = 2.
        ByesCase{"4 rounds, byes by rounds: 2 x 4 fills whole games", 10, 2, 1, 4, 0, false, true, false, false},
        ByesCase{"4 rounds, teams of varying size: more rounds than games", 10, 2, 1, 4, 1, false, true, true, false},
        ByesCase{"3 rounds, byes by rounds: 2 x 3 leaves half a game", 10, 2, 1, 3, 0, false, true, false, true},
        ByesCase{"offered already", 10, 2, 1, 3, 0, true, false, false, true},
        ByesCase{"one round: neither refused nor asked", 10, 2, 1, 1, 1, false, true, false, false},
        ByesCase{"one round, byes by rounds", 10, 2, 1, 1, 0, false, true, false, false},
        ByesCase{"varying teams within the games", 10, 2, 1, 2, 1, false, true, false, false},
        // Formed teams, 7 teams: r = 1; never offered.
        ByesCase{"formed teams, odd rounds", 7, 1, 0, 3, 0, false, false, false, true},
        ByesCase{"formed teams, even rounds", 7, 1, 0, 4, 0, false, false, false, false},
        // Super mêlée, 13 doublettes: r = 1.
        ByesCase{"super mêlée is not offered the choice", 13, 2, 2, 3, 0, false, false, false, true},
        // Nobody left over.
        ByesCase{"12 doublettes", 12, 2, 1, 3, 0, false, false, false, false},
        ByesCase{"12 doublettes: the varying teams chosen elsewhere count not", 12, 2, 1, 4, 1, false, false, false,
                 false},
        ByesCase{"23 triplettes, 6 rounds: 5 x 6 = 5 games", 23, 3, 1, 6, 0, false, true, false, false},
        ByesCase{"23 triplettes, 4 rounds", 23, 3, 1, 4, 0, false, true, false, true}),
    [](const ::testing::TestParamInfo<ByesCase>& info) {
        // Test parameter names may hold only letters, digits and underscores, so every other byte
        // of the description is dropped. The cast keeps isalnum defined for the bytes of accented
        // letters.
        std::string name;
        for (const char c : std::string(info.param.what))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

}  // namespace
}  // namespace qv::draws
