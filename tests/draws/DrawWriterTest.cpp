// Writing a computed draw into a real database copy: the rows, the replaced earlier draw, and
// a failure part-way that must leave the tournament as it was.

#include "draws/DrawWriter.h"
#include "DrawRows.h"
#include "draws/DrawEntries.h"
#include "draws/engine/RoundRows.h"
#include "support/TempProgramFolder.h"
#include "support/rows/TournamentRows.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace qv::draws {
namespace {

using db::Sql;

// Each test gets its own database copy. statuses collects every status text writeDraw reports.
class DrawWriterTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    db::Database bdd = folder.openDatabase();
    QStringList statuses;

    DrawPlan plan(std::int32_t concours, const test::TournamentSettings& settings, int nbparequipe,
                  std::uint64_t seed = 7)
    {
        const auto read = readTournamentEntries(bdd, concours);
        DrawInput input;
        input.entries = read.entries;
        input.nbparequipe = nbparequipe;
        input.tirage = static_cast<DrawStyle>(settings.tirage);
        input.nbparties = settings.nbparties;
        input.nbterrains = settings.nbterrains;
        SeededRandomSource random(seed);
        return planDraw(input, random);
    }

    // Asserts the engine accepted the draw before writing it, so a refused plan stops the test
    // there.
    void draw(std::int32_t concours, const test::TournamentSettings& settings, int nbparequipe, std::uint64_t seed = 7)
    {
        const DrawPlan computed = plan(concours, settings, nbparequipe, seed);
        ASSERT_TRUE(computed.verdict.ok());
        writeDraw(bdd, concours, readTournamentEntries(bdd, concours), computed,
                  [this](const QString& text) { statuses << text; });
    }
};

TEST_F(DrawWriterTest, WritesEveryRoundWithItsGamesByesAndCodes)
{
    // Default settings: a mêlée of doublettes over 4 rounds.
    test::TournamentSettings settings;  // mêlée doublettes, 4 rounds
    const auto concours = test::addTournament(bdd, settings);
    test::addEntries(bdd, concours, 13);
    const DrawPlan computed = plan(concours, settings, 2);
    writeDraw(bdd, concours, readTournamentEntries(bdd, concours), computed,
              [this](const QString& t) { statuses << t; });

    // 12 players and 3 games a round, one bye a round.
    EXPECT_EQ(test::drawRowCounts(bdd, concours), (test::DrawRowCounts{48, 12, 4, 13, 3}));

    // Evolution in the engine's row order, scores Null, codes per entry.
    auto evolution = bdd.OpenSnapshot(Sql("select tour, equipe, joueur, terrain, pp, pc from Evolution where concours=")
                                      << concours << " order by rowid");
    // Stored rows are compared one by one, in rowid order, with the engine's rows taken round by
    // round, so the writing must keep the engine's order.
    for (const DrawnRound& round : computed.rounds)
        for (const EvolutionRow& row : evolutionRows(round)) {
            ASSERT_FALSE(evolution.EOF());
            EXPECT_EQ((EvolutionRow{evolution["tour"].toInt(), evolution["equipe"].toInt(), evolution["joueur"].toInt(),
                                    evolution["terrain"].toInt()}),
                      row);
            EXPECT_EQ(evolution["pp"].toInt(), 0);
            EXPECT_EQ(evolution["pc"].toInt(), 0);
            evolution.MoveNext();
        }
    EXPECT_TRUE(evolution.EOF());
    auto nulls = bdd.OpenSnapshot(Sql("select count(*) as n from scores where score_1 is null and score_2 is null "
                                      "and concours=")
                                  << concours);
    EXPECT_EQ(nulls["n"].toInt(), 12);
    auto codes =
        bdd.OpenSnapshot(Sql("select codtirage from Engages where concours=") << concours << " order by numengag");
    // Codes are compared in numengag order with the engine's codtirage list.
    for (const int code : computed.codtirage) {
        EXPECT_EQ(codes["codtirage"].toInt(), code);
        codes.MoveNext();
    }
    auto byes = bdd.OpenSnapshot(Sql("select tour, exempt, \"aparié\" as a from tabexempts where concours=")
                                 << concours << " order by rowid");
    for (const DrawnRound& round : computed.rounds)
        for (const ByeRow& row : byeRows(round)) {
            EXPECT_EQ((ByeRow{byes["tour"].toInt(), byes["exempt"].toInt()}), row);
            EXPECT_EQ(byes["a"].toInt(), 0);
            byes.MoveNext();
        }

    // One status text comes before the rounds, then one for each of the 4 rounds.
    EXPECT_EQ(statuses.first(), QStringLiteral("Composition des équipes....Patientez"));
    EXPECT_EQ(statuses.count(QStringLiteral("Patientez, tirage en cours")), 4);
}

TEST_F(DrawWriterTest, ReplacesTheEarlierDrawAndItsResultsOnlyForThatTournament)
{
    test::TournamentSettings settings = test::formedTeams();
    settings.nbparties = 3;
    settings.nbterrains = 2;
    const auto concours = test::addTournament(bdd, settings);
    const auto other = test::addTournament(bdd, settings);
    test::addEntries(bdd, concours, 8);
    test::addEntries(bdd, other, 6);
    // Different seeds, so the second draw of concours differs from the first.
    draw(concours, settings, 1, 1);
    draw(other, settings, 1, 2);
    // These results must vanish when concours is drawn again.
    bdd.Execute(Sql("update scores set score_1=13, score_2=7 where concours=") << concours);
    const QString otherBefore = test::drawDump(bdd, other);

    draw(concours, settings, 1, 3);

    // 8 formed teams make 4 games a round. Over 3 rounds that gives 24 Evolution rows, 12 games,
    // no byes and 8 codes.
    EXPECT_EQ(test::drawRowCounts(bdd, concours), (test::DrawRowCounts{24, 12, 0, 8, 3}));
    auto results =
        bdd.OpenSnapshot(Sql("select count(*) as n from scores where score_1 is not null and concours=") << concours);
    EXPECT_EQ(results["n"].toInt(), 0);
    EXPECT_EQ(test::drawDump(bdd, other), otherBefore);
}

TEST_F(DrawWriterTest, AFailurePartWayLeavesTheTournamentAsItWas)
{
    test::TournamentSettings settings;
    settings.nbterrains = 3;
    const auto concours = test::addTournament(bdd, settings);
    test::addEntries(bdd, concours, 13);
    draw(concours, settings, 2, 11);
    const QString before = test::drawDump(bdd, concours);

    // The engine refuses the third round's games half-way through the writing.
    bdd.Execute(Sql("create temp trigger fail_round_3 before insert on scores when new.tour = 3 "
                    "begin select raise(abort, 'disque plein'); end"));
    const DrawPlan computed = plan(concours, settings, 2, 12);
    EXPECT_THROW(writeDraw(bdd, concours, readTournamentEntries(bdd, concours), computed, [](const QString&) {}),
                 db::DbError);

    // An identical dump shows that the cleared draw and the rounds already written were all
    // undone.
    EXPECT_EQ(test::drawDump(bdd, concours), before);
}

}  // namespace
}  // namespace qv::draws
