// The summary lines of the draw window.

#include "draws/DrawSummary.h"

#include <gtest/gtest.h>

namespace qv::draws {
namespace {

// The text gives the rounds, a label chosen by the style code, the first three letters of the
// discipline after " - " and the pitches. Code 0 reads "Equ./TàT" at activation but "Equipes" at
// choice. Code 7 and a discipline of "1" both leave their part blank.
TEST(DrawSummary, TypetNamesRoundsStyleDisciplineAndPitches)
{
    EXPECT_EQ(typetText(4, 1, QStringLiteral("1 - Doublette"), 12, SummaryMoment::Activation),
              QStringLiteral("4 x Mêlée Dou   -  12 terrains"));
    EXPECT_EQ(typetText(5, 0, QStringLiteral("3 - Tête à tête"), 0, SummaryMoment::Activation),
              QStringLiteral("5 x Equ./TàT Têt   -  0 terrains"));
    EXPECT_EQ(typetText(5, 0, QStringLiteral("3 - Tête à tête"), 0, SummaryMoment::Choice),
              QStringLiteral("5 x Equipes Têt   -  0 terrains"));
    EXPECT_EQ(typetText(3, 2, QStringLiteral("2 - Triplette"), 6, SummaryMoment::Choice),
              QStringLiteral("3 x Super mêlée Tri   -  6 terrains"));
    EXPECT_EQ(typetText(3, 3, QStringLiteral("1 - Doublette"), 6, SummaryMoment::Activation),
              QStringLiteral("3 x Tirage perso Dou   -  6 terrains"));
    EXPECT_EQ(typetText(3, 7, QStringLiteral("1"), 6, SummaryMoment::Activation),
              QStringLiteral("3 x    -  6 terrains"));
}

// The first argument picks the wording. At 0 only the count shows and the third number is dropped.
// At 1 it reads players with those designated. At 2 it reads registered, with "désigné" singular
// for 0.
TEST(DrawSummary, EngagementCountsTeamsOrPlayersAndShooters)
{
    EXPECT_EQ(engagementText(0, 7, 2), QStringLiteral("7 Equipes engagées"));
    EXPECT_EQ(engagementText(1, 13, 4), QStringLiteral("13 joueurs dont 4 désignés"));
    EXPECT_EQ(engagementText(2, 13, 0), QStringLiteral("13 inscrits, 0 désigné"));
}

}  // namespace
}  // namespace qv::draws
