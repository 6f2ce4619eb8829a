/*
 * Builds result-window fixtures on a connected test database. SetUp registers the tournament, draw
 * and result windows after the base setup. The helpers then write a drawn tournament and its
 * Evolution and scores rows directly with SQL. drawnTournament must run first, since team() and
 * game() write under the concours_ it stores. opened() shows a form and lets pending events run
 * before looking the window up, and TearDown resets the result lists after the base teardown.
 */
#include "ResultWindowTest.h"

#include "draws/DrawWindows.h"
#include "platform/ui/Forms.h"
#include "platform/ui/support/PendingEvents.h"
#include "results/ResultLists.h"
#include "results/ResultWindows.h"
#include "tournaments/TournamentWindows.h"

#include <QCoreApplication>

namespace qv::results {

using db::Sql;

void ResultWindowTest::SetUp()
{
    ConnectedWindowTest::SetUp();
    tournaments::registerTournamentWindows();
    draws::registerDrawWindows();
    registerResultWindows();
}

void ResultWindowTest::TearDown()
{
    ConnectedWindowTest::TearDown();
    resetResultLists();
}

std::int32_t ResultWindowTest::drawnTournament(test::TournamentSettings settings, int entries)
{
    settings.avancement = 3;
    concours_ = test::addTournament(bdd(), settings);
    test::addEntries(bdd(), concours_, entries);
    // Gives each entry its own number as draw code, so entry 3 is team 3 in the rows written
    // below.
    bdd().Execute(Sql("update Engages set codtirage=numengag where concours=?"), {concours_});
    return concours_;
}

void ResultWindowTest::team(std::int16_t tour, std::int32_t equipe, std::initializer_list<std::int32_t> joueurs)
{
    for (const std::int32_t joueur : joueurs)
        bdd().Execute(Sql("insert into Evolution (concours, tour, equipe, joueur) values (?, ?, ?, ?)"),
                      {concours_, tour, equipe, joueur});
}

void ResultWindowTest::game(std::int16_t tour, std::int32_t equipe1, std::int32_t equipe2, std::optional<int> score1,
                            std::optional<int> score2)
{
    // An absent score becomes a null value, which is how a game with no result is stored.
    const auto value = [](std::optional<int> v) { return v ? db::Value(*v) : db::Value(); };
    bdd().Execute(
        Sql("insert into scores (concours, tour, equipe_1, equipe_2, score_1, score_2) values (?, ?, ?, ?, ?, ?)"),
        {concours_, tour, equipe1, equipe2, value(score1), value(score2)});
}

std::int32_t ResultWindowTest::threeRounds(test::TournamentSettings settings)
{
    settings.nbparties = 3;
    const auto concours = drawnTournament(settings);
    team(1, 1, {1, 2}), team(1, 3, {3, 4}), team(1, 5, {5, 6}), team(1, 7, {7, 8});
    game(1, 1, 3, 13, 5), game(1, 5, 7, 8, 13);
    team(2, 2, {2, 3}), team(2, 4, {4, 5}), team(2, 6, {6, 7});
    // Team 6 meets team 0, the bye, and is left without a result.
    game(2, 2, 4, 13, 11), game(2, 6, 0);
    team(3, 1, {1, 4}), team(3, 2, {2, 5}), team(3, 3, {3, 8}), team(3, 6, {6, 7});
    game(3, 3, 1), game(3, 2, 6);
    return concours;
}

ResultWindow& ResultWindowTest::opened(const QString& name)
{
    ui::forms().Show(name);
    settle();
    // Looks up the window named by the current tournament's fresultats rather than by name, so the
    // window returned follows the tournament's setting.
    ResultWindow* shown = window(common::windowName(common::currentTournament().fresultats));
    if (!shown)
        throw std::runtime_error("no result window open");
    return *shown;
}

// Null when the form found is not a ResultWindow.
ResultWindow* ResultWindowTest::window(const QString& name) const
{
    return dynamic_cast<ResultWindow*>(ui::forms().find(name));
}

void ResultWindowTest::settle() { QCoreApplication::processEvents(); }

void ResultWindowTest::settleWindows() { ui::testing::letPendingEventsRun(); }

}  // namespace qv::results
