/*
 * Tests chargeconcours, which reads one Concours row into the shared current-tournament context.
 * Each test adds rows with test::addTournament, loads one by number and compares
 * currentTournament(). The checks cover the copied fields, the values derived from draw style,
 * type and result mode, the followers registered with afterTournamentLoaded, and that an unknown
 * or unreadable row leaves the context exactly as it was.
 */
#include "CommonDatabaseTest.h"

#include "common/LoadTournament.h"
#include "support/QStringPrinter.h"
#include "support/rows/TournamentRows.h"

#include <utility>
#include <vector>

using namespace qv::common;
using qv::db::Value;
namespace test = qv::test;

namespace {

// The tournament rows of these tests: a triplette mêlée of 4 rounds on 12 pitches, won at 13.
test::TournamentSettings triplettes()
{
    // Tests copy this row and change only the fields they check. The other values stay valid so
    // the row always loads.
    return {.date = QDate(2026, 7, 14),
            .lieu = QStringLiteral("Boulodrome"),
            .organisateur = QStringLiteral("Amicale"),
            .type = QStringLiteral("2 - Triplette"),
            .nbparties = 4,
            .nbterrains = 12,
            .resultats13 = modeparties,
            .tirage = tiragemelee,
            .avancement = aucuntirage};
}

class Chargeconcours : public CommonDatabaseTest {
protected:
    void SetUp() override
    {
        CommonDatabaseTest::SetUp();
        // The language is loaded first because displayDate formats with the loaded language's date
        // pattern (message 117, dd/mm/yyyy for language 1).
        chargelangue();
    }

    std::int32_t addConcours(const test::TournamentSettings& row = triplettes())
    {
        return test::addTournament(bdd(), row);
    }
};

TEST_F(Chargeconcours, FillsTheContextFromTheRow)
{
    test::TournamentSettings row = triplettes();
    // Trailing spaces in the type are dropped on load, so the context holds "2 - Triplette".
    row.type = QStringLiteral("2 - Triplette   ");
    row.tirage = tiragesuper;
    row.avancement = tiragetermine;
    const auto number = addConcours(row);

    chargeconcours(number);

    const TournamentContext& cc = currentTournament();
    EXPECT_EQ(cc.numconcours, number);
    EXPECT_EQ(cc.dateconcours, QDate(2026, 7, 14));
    EXPECT_EQ(displayDate(cc.dateconcours), "14/07/2026");
    EXPECT_EQ(cc.lieu, "Boulodrome");
    EXPECT_EQ(cc.organisateur, "Amicale");
    EXPECT_EQ(cc.typeconcours, "2 - Triplette");
    EXPECT_EQ(cc.nbparties, 4);
    EXPECT_EQ(cc.nbterrains, 12);
    EXPECT_EQ(cc.avancement, tiragetermine);
    EXPECT_EQ(cc.tirage, tiragesuper);
    // With tiragesuper and a triplette type the team size is 3. The next test's table covers the
    // other draw styles.
    EXPECT_EQ(cc.nbparequipe, 3);
    EXPECT_EQ(cc.fresultats, ResultWindow::EResultats_treize);
}

// An unknown number leaves the default context. After a real load and a changed byes option,
// another unknown number still changes nothing, not even gererompus.
TEST_F(Chargeconcours, ANumberWithoutRowChangesNothing)
{
    chargeconcours(999);
    EXPECT_EQ(currentTournament(), TournamentContext{});

    chargeconcours(addConcours());
    currentTournament().gererompus = rompusequipes;
    const TournamentContext before = currentTournament();
    chargeconcours(999);
    EXPECT_EQ(currentTournament(), before);
}

// Each row gives the draw style, type, resultats_13 and the byes option set before loading, then
// the expected team size, result window and byes option after it. resultats_13 of 1 gives treize,
// while 0 and 2 give vespor. Only the doublette mêlée that starts with rompusequipes keeps it.
// Every other row ends at rompustours.
TEST_F(Chargeconcours, DrawStyleDecidesTeamSizeByesOptionAndResultWindow)
{
    const struct {
        int tirage;
        const char* type;
        int resultats_13;
        std::int16_t gererompusBefore;
        std::int16_t nbparequipe;
        ResultWindow fresultats;
        std::int16_t gererompusAfter;
    } cases[] = {
        {tirageequipes, "2 - Triplette", 1, rompusequipes, 1, ResultWindow::EResultats_treize, rompustours},
        {tiragesuper, "2 - Triplette", 0, rompusequipes, 3, ResultWindow::EResultats_vespor, rompustours},
        {tiragemelee, "1 - Doublette", 1, rompusequipes, 2, ResultWindow::EResultats_treize, rompusequipes},
        {tiragemelee, "1 - Doublette", 0, rompustours, 2, ResultWindow::EResultats_vespor, rompustours},
        {tirageperso, "3 - Tête à tête", 2, rompusequipes, 4, ResultWindow::EResultats_vespor, rompustours},
        {tiragemelee, "X - sans code", 1, rompustours, 1, ResultWindow::EResultats_treize, rompustours},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3").arg(c.tirage).arg(QString::fromUtf8(c.type)).arg(c.resultats_13).toStdString());
        test::TournamentSettings row = triplettes();
        row.tirage = c.tirage;
        row.type = QString::fromUtf8(c.type);
        row.resultats13 = c.resultats_13;
        const auto number = addConcours(row);
        // The other result window may be the one in use: only the reference follows the row.
        currentTournament().fresultats = c.fresultats == ResultWindow::EResultats_treize
                                             ? ResultWindow::EResultats_vespor
                                             : ResultWindow::EResultats_treize;
        currentTournament().gererompus = c.gererompusBefore;

        chargeconcours(number);

        EXPECT_EQ(currentTournament().nbparequipe, c.nbparequipe);
        EXPECT_EQ(currentTournament().fresultats, c.fresultats);
        EXPECT_EQ(currentTournament().gererompus, c.gererompusAfter);
    }
}

// Each follower notes the tournament current when it runs, in one log shared by both.
std::vector<std::pair<char, std::int32_t>>& followLog()
{
    // The log is static, so it outlives each test and has to be cleared before use.
    static std::vector<std::pair<char, std::int32_t>> log;
    return log;
}
// Each follower records a letter and the tournament number it sees, which shows the context is
// already filled when it runs.
void firstFollower() { followLog().emplace_back('a', currentTournament().numconcours); }
void secondFollower() { followLog().emplace_back('b', currentTournament().numconcours); }

TEST_F(Chargeconcours, EveryFollowerRunsOnceAfterEachLoadingOfARow)
{
    afterTournamentLoaded(firstFollower);
    afterTournamentLoaded(secondFollower);
    afterTournamentLoaded(firstFollower);  // registered again: still once, in its first place
    // The log is cleared after registration, so it holds only what the three loads below cause.
    followLog().clear();

    const auto first = addConcours();
    const auto second = addConcours();
    chargeconcours(first);
    chargeconcours(999);  // no row: nothing loaded, nothing follows
    chargeconcours(second);

    using Entry = std::pair<char, std::int32_t>;
    // Expected: a and b after the first load, nothing for 999, then a and b after the second. The
    // duplicate registration would add an extra 'a' after each load if it were kept.
    EXPECT_EQ(followLog(), (std::vector<Entry>{{'a', first}, {'b', first}, {'a', second}, {'b', second}}));
}

// A table without the installed constraints, so that a row can hold what the program
// cannot read.
class ChargeconcoursOnUncheckedTable : public Chargeconcours {
protected:
    // The table is recreated without its constraints, so rows can hold NULLs and values too large
    // for the context's 16-bit fields.
    void SetUp() override
    {
        Chargeconcours::SetUp();
        bdd().Execute("drop table Concours");
        bdd().Execute("create table Concours (concours INTEGER PRIMARY KEY AUTOINCREMENT, date DATE, lieu TEXT,"
                      " organisateur TEXT, type TEXT, nbparties SMALLINT, nbterrains SMALLINT,"
                      " resultats_13 SMALLINT, tour_complementaire SMALLINT, tirage SMALLINT, avancement SMALLINT)");
    }

    // Every column but number, lieu and nbterrains is fixed to a readable value. A default Value()
    // stores SQL NULL.
    void insert(int number, const Value& lieu, const Value& nbterrains)
    {
        bdd().Execute("insert into Concours (concours, date, lieu, organisateur, type, nbparties, nbterrains,"
                      " resultats_13, tour_complementaire, tirage, avancement)"
                      " values (?, '2026-05-01', ?, 'Club', '1 - Doublette', 3, ?, 0, 0, 1, 0)",
                      {number, lieu, nbterrains});
    }
};

TEST_F(ChargeconcoursOnUncheckedTable, AnUnreadableRowLeavesTheContextUnchanged)
{
    insert(1, "Ici", 8);
    insert(2, Value(), 8);     // Null early in the row
    insert(3, "Là", Value());  // Null in the last column read
    // 40000 is above 32767, the largest value a signed 16-bit field holds.
    insert(4, "Là", 40000);    // beyond 16 bits
    chargeconcours(1);
    currentTournament().gererompus = rompusequipes;
    const TournamentContext before = currentTournament();
    ASSERT_EQ(before.numconcours, 1);

    // Each bad row throws std::runtime_error and leaves the row 1 context as it was, including the
    // byes option changed after that load. A failure anywhere, even in the last column read,
    // changes nothing.
    for (int number : {2, 3, 4}) {
        SCOPED_TRACE(number);
        EXPECT_THROW(chargeconcours(number), std::runtime_error);
        EXPECT_EQ(currentTournament(), before);
    }
}

}  // namespace
