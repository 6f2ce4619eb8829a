/*
 * Provides the fixture's helpers, which write tournament, player, entry and draw rows straight
 * into the database copy and read grids and counts back. SetUp runs the connected-window setup
 * first. It then resets the list state and registers the tournament windows, so each test starts
 * from a cleared list state, with windows it can open by name. The add helpers hand their values
 * to the shared row writers and return the numbers the database assigns, which later calls pass on
 * as keys.
 */
#include "TournamentTest.h"

#include "support/rows/TournamentRows.h"
#include "tournaments/ListState.h"
#include "tournaments/TournamentWindows.h"

namespace qv::tournaments {

void TournamentTest::SetUp()
{
    ConnectedWindowTest::SetUp();
    // Clears the list state kept between windows, such as the saved first visible rows, so values
    // left by an earlier test are not read by this one.
    resetListState();
    registerTournamentWindows();
}

std::int32_t TournamentTest::addTournament(std::int16_t tirage, const QString& type, std::int16_t avancement,
                                           QDate date)
{
    // Only the draw, type, progress and date vary; the organiser is always "Club" and
    // tourComplementaire is always 1.
    const std::int32_t number = test::addTournament(bdd(), {.date = date,
                                                            .organisateur = QStringLiteral("Club"),
                                                            .type = type,
                                                            .tourComplementaire = 1,
                                                            .tirage = tirage,
                                                            .avancement = avancement});
    // Its place tells it by its number, which only the database gives.
    bdd().Execute(db::Sql("update Concours set lieu=? where concours=?"),
                  {QStringLiteral("Lieu %1").arg(number), number});
    return number;
}

std::int32_t TournamentTest::addPlayer(const QString& nom, const QString& licence, const QString& societe, bool tireur)
{
    return test::addPlayer(bdd(), {nom, licence, societe, tireur});
}

void TournamentTest::addEntry(std::int32_t concours, int numengag, std::int32_t codeJ, bool tireur)
{
    test::addEntry(bdd(), {concours, numengag, codeJ, tireur});
}

void TournamentTest::addDrawRows(std::int32_t concours)
{
    // All three rows belong to round 1: team 1 with player 1 on ground 1, a match of teams 1 and
    // 3, and team 5 as the bye. The tournament number is appended into each statement.
    bdd().Execute(db::Sql("insert into Evolution (concours, tour, equipe, joueur, terrain) values (")
                  << concours << ", 1, 1, 1, 1)");
    bdd().Execute(db::Sql("insert into scores (concours, tour, equipe_1, equipe_2) values (")
                  << concours << ", 1, 1, 3)");
    bdd().Execute(db::Sql("insert into tabexempts (concours, tour, exempt) values (") << concours << ", 1, 5)");
}

QStringList TournamentTest::gridColumn(const ui::FlexGrid& grid, int col)
{
    QStringList cells;
    // Starts at row 1 to skip the header row 0, so a grid holding only its header gives an empty
    // list.
    for (int r = 1; r < grid.Rows(); ++r)
        cells << grid.TextMatrix(r, col);
    return cells;
}

int TournamentTest::count(const db::Sql& sql)
{
    auto rows = bdd().OpenSnapshot(sql);
    // Reads column 0 of the first row, so the query must return at least one row, as a count(*)
    // does.
    return rows[0].toInt();
}

}  // namespace qv::tournaments
