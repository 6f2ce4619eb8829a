/*
 * Tests imprresultats, which prints one round's recorded results in two modes: numbers only, or
 * numbers with each team's players for that round. game() builds a row from two team numbers and
 * optional scores, and a team2 of 0 shows the bye text common::mes(42). round() builds n games of
 * 2n − 1 against 2n, each scored 13–7. The fixture adds tournament 1 entries and Evolution rows
 * (concours, tour, equipe, joueur), from which the players mode takes its names.
 */
#include "printing/imprresultats.h"
#include "PrintoutFixture.h"
#include "platform/vb/Texts.h"
#include "support/rows/TournamentRows.h"

namespace qv::printing {
namespace {

using db::Sql;

constexpr double W = 11906;
constexpr double H = 16838;

RecordedResultRow game(std::int32_t team1, std::int32_t team2, const QString& score1 = QString(),
                       const QString& score2 = QString())
{
    return {
        QString::number(team1), team2 == 0 ? common::mes(42) : QString::number(team2), score1, score2, team1, team2};
}

RecordedResultsSheet round(std::int16_t tour, int games)
{
    RecordedResultsSheet sheet{tour, {}};
    for (int n = 1; n <= games; ++n)
        sheet.rows.push_back(game(2 * n - 1, 2 * n, QStringLiteral("13"), QStringLiteral("7")));
    return sheet;
}

class Imprresultats : public PrintoutTest {
protected:
    // An entry of tournament 1 whose player has that name, drawn with that code.
    void entry(int numengag, int codtirage, const QString& nom, std::optional<QString> prenom = {})
    {
        const std::int32_t codeJ =
            test::addPlayer(bdd(), {.nom = nom, .prenom = prenom ? db::Value(*prenom) : db::Value()});
        // The entry's draw code is what Evolution rows point at through their joueur column.
        test::addEntry(bdd(), {.concours = 1, .numengag = numengag, .codjoueur = codeJ, .codtirage = codtirage});
    }
    void member(std::int32_t concours, int tour, int equipe, int joueur)
    {
        bdd().Execute(Sql("insert into Evolution (concours, tour, equipe, joueur) values (?, ?, ?, ?)"),
                      {concours, tour, equipe, joueur});
    }
    static db::Database& bdd() { return common::bdd(); }
};

TEST_F(Imprresultats, NumbersAndScoresUnderTheHeadingsInTheListsOrder)
{
    // Team numbers are padded or cut to 10 characters, so "12345678901234" prints as "1234567890".
    // Each score prints as two digits joined by "-": 13 and 7 give "13-07", the mes(44) text and
    // "102" give "00-02", and missing scores give "00-00". The round number is padded to three
    // digits.
    RecordedResultsSheet sheet{3, {game(5, 1, "13", "7"), game(1234, 3, common::mes(44), "102"), game(7, 0)}};
    sheet.rows[1].team1 = QStringLiteral("12345678901234");
    imprresultats(resultsNumbersOnly, sheet);
    ASSERT_EQ(printouts.count(), 1);
    EXPECT_EQ(job().pages, 1);
    EXPECT_TRUE(job().ended);
    const QStringList expected{QStringLiteral("15/06/2026  Pézenas"),
                               QStringLiteral("ORGANISATION : Boule d'Or"),
                               QStringLiteral("RESULTATS ENREGISTRES"),
                               QStringLiteral("Tour N° 003"),
                               QStringLiteral("Equipe 1"),
                               QStringLiteral("Equipe 2"),
                               QStringLiteral("Résultats"),
                               QStringLiteral("5         "),
                               QStringLiteral("1         "),
                               QStringLiteral("13-07"),
                               QStringLiteral("1234567890"),
                               QStringLiteral("3         "),
                               QStringLiteral("00-02"),
                               QStringLiteral("7         "),
                               vb::PadRight(vb::Left(common::mes(42), 10), 10),
                               QStringLiteral("00-00"),
                               testFooter};
    EXPECT_EQ(job().textsOn(1), expected) << job().dump();
    EXPECT_EQ(printed(QStringLiteral("RESULTATS ENREGISTRES")).x, 2500);
    // Team 2 and the results start one and two thirds of W in, plus 500 for headings. Results
    // cells stand at 2 × W / 3 + 1000.
    EXPECT_EQ(printed(QStringLiteral("Equipe 2")).x, W / 3 + 500);
    EXPECT_EQ(printed(QStringLiteral("Résultats")).x, 2 * W / 3 + 500);
    const auto first = printed(QStringLiteral("5         "));
    EXPECT_EQ(first.x, 1000);
    EXPECT_EQ(first.font.size, 20);
    EXPECT_FALSE(first.font.bold);
    EXPECT_EQ(printed(QStringLiteral("13-07")).x, 2 * W / 3 + 1000);
    EXPECT_EQ(printed(QStringLiteral("13-07")).y, first.y);
}

TEST_F(Imprresultats, ALongRoundBreaksIntoPagesWithoutAnEmptyLastOne)
{
    // In both modes, 60 games span more than two pages. Every page repeats the round and the
    // headings and ends with the footer, the last page still holds a game, and no rule goes below
    // H − 2000.
    for (const std::int16_t mode : {resultsNumbersOnly, resultsWithPlayers}) {
        imprresultats(mode, round(1, 60));
        const auto& printout = job();
        EXPECT_GT(printout.pages, 2) << mode;
        for (int page = 1; page <= printout.pages; ++page) {
            const QStringList texts = printout.textsOn(page);
            EXPECT_TRUE(texts.contains(QStringLiteral("Tour N° 001"))) << mode << " " << page;
            EXPECT_TRUE(texts.contains(QStringLiteral("Equipe 1"))) << mode << " " << page;
            EXPECT_EQ(texts.last(), testFooter) << mode << " " << page;
        }
        EXPECT_TRUE(printout.textsOn(printout.pages).contains(QStringLiteral("13-07")));
        for (const auto& line : printout.lines)
            EXPECT_LE(line.y1, H - 3000 + 1000) << mode;
    }
}

TEST_F(Imprresultats, EmptyListOnePageAndABadModeNoJob)
{
    // An empty round still prints one page with its footer.
    imprresultats(resultsNumbersOnly, {2, {}});
    ASSERT_EQ(printouts.count(), 1);
    EXPECT_EQ(job().pages, 1);
    EXPECT_EQ(job().textsOn(1).last(), testFooter);
    // Mode 1 is refused: it returns Kind::Nothing and adds no printout.
    EXPECT_EQ(imprresultats(1, round(2, 3)).kind, print::PrintOutcome::Kind::Nothing);
    EXPECT_EQ(printouts.count(), 1);
}

TEST_F(Imprresultats, WithPlayersEachTeamListsItsPlayersOfThatRoundOnly)
{
    entry(4, 4, QStringLiteral("Martin"), QStringLiteral("Paul"));
    entry(9, 9, QStringLiteral("Durand"));
    entry(12, 12, QStringLiteral("12"));  // registered without a name
    entry(2, 2, QStringLiteral("Roux"), QStringLiteral("Léa"));
    // Round 2's team 4 gets draw codes 4, 12 and 9, listed one under another in that order. The
    // rows for player 0, round 3, tournament 2 and the unknown code 77 add nothing, so Léa Roux is
    // printed once and teams 6, 8 and 10 show their number alone.
    member(1, 2, 4, 4), member(1, 2, 4, 12), member(1, 2, 4, 9);
    member(1, 2, 2, 2);
    member(1, 2, 2, 0);   // no player
    member(1, 3, 4, 2);   // another round
    member(2, 2, 4, 2);   // another tournament
    member(1, 2, 6, 77);  // a draw code without entry
    RecordedResultsSheet sheet{2, {game(4, 2, "13", "5"), game(6, 0), game(8, 10)}};
    imprresultats(resultsWithPlayers, sheet);

    const auto team4 = printed(QStringLiteral("004 "));
    EXPECT_EQ(team4.x, 1000);
    EXPECT_EQ(team4.font.size, 20);
    const auto paul = printed(QStringLiteral("004 Paul Martin "));
    EXPECT_EQ(paul.font.size, 8);
    EXPECT_EQ(paul.y, team4.y);
    const auto anonymous = printed(QStringLiteral("012  "));
    EXPECT_EQ(anonymous.x, paul.x);
    EXPECT_EQ(anonymous.y, paul.y + lineHeight(8));
    EXPECT_EQ(printed(QStringLiteral("009 Durand ")).y, paul.y + 2 * lineHeight(8));
    // Player lines at 8 pt start right after the 20 pt "004 ", at 1000 + 4 × 20 × 10 = 1800, level
    // with the team number.
    EXPECT_EQ(paul.x, 1000 + 4 * 20 * 10);  // just after "004 " at 20 pt
    EXPECT_EQ(printed(QStringLiteral("002 Léa Roux ")).x, W / 3 + 1000 + 4 * 20 * 10);
    EXPECT_EQ(job().findAll(QStringLiteral("002 Léa Roux ")).size(), 1u);
    EXPECT_EQ(printed(QStringLiteral("13-05")).y, team4.y);
    EXPECT_EQ(printed(QStringLiteral("13-05")).font.size, 20);
    // The bye prints its word; teams that find no player print their number alone.
    EXPECT_TRUE(job().find(vb::PadRight(vb::Left(common::mes(42), 10), 10)).has_value());
    EXPECT_TRUE(job().find(QStringLiteral("006 ")).has_value());
    EXPECT_TRUE(job().find(QStringLiteral("008 ")).has_value());
    EXPECT_TRUE(job().find(QStringLiteral("010 ")).has_value());
    EXPECT_EQ(job().pages, 1);
    EXPECT_TRUE(job().ended);
}

TEST_F(Imprresultats, WithPlayersFormedTeamsPrintTheirEntryNumbers)
{
    // With formed teams, player lookup uses the row's draw code 1, while the printed number is the
    // list's entry number "3". So "003 Les Pointus " appears and "001 " does not.
    common::currentTournament().nbparequipe = 1;
    entry(3, 1, QStringLiteral("Les Pointus"));
    member(1, 1, 1, 1);
    RecordedResultRow row = game(1, 0);
    row.team1 = QStringLiteral("3");  // the list shows the entry number of draw code 1
    imprresultats(resultsWithPlayers, {1, {row}});
    EXPECT_TRUE(job().find(QStringLiteral("003 ")).has_value()) << job().dump();
    EXPECT_TRUE(job().find(QStringLiteral("003 Les Pointus ")).has_value()) << job().dump();
    EXPECT_FALSE(job().find(QStringLiteral("001 ")).has_value());
}

}  // namespace
}  // namespace qv::printing
