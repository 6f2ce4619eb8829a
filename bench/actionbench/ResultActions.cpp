// The result window's actions: opening it, choosing a tournament and a round, a score stored,
// a game found, the ranking opened and completed, the table of games opened.

#include "ActionSupport.h"
#include "Actions.h"
#include "RankingFloor.h"

#include "app/AreaNavigation.h"
#include "app/Roruri.h"
#include "common/Bdd.h"
#include "common/LoadTournament.h"
#include "common/TournamentContext.h"
#include "common/TournamentRow.h"
#include "common/helpers/ZeroPadding.h"
#include "draws/TabParties.h"
#include "draws/TableOfGamesRows.h"
#include "platform/ui/support/UserInput.h"
#include "results/Palmares.h"
#include "results/ResultListGrid.h"
#include "results/ResultLists.h"
#include "results/ResultStore.h"
#include "results/ResultWindow.h"
#include "results/manqres.h"

namespace qv::bench {

namespace {

using namespace ui::testing;

results::ResultWindow& resultWindow()
{
    auto* w = dynamic_cast<results::ResultWindow*>(results::resultWindowInUse());
    if (!w)
        throw std::runtime_error("the result window is not open");
    return *w;
}

bool listsRefilled()
{
    return results::manqresajour() == results::upToDate && results::valresuajour() == results::upToDate;
}

// What both lists read for a round.
void readLists(db::Database& db, const BenchCase& c, std::int16_t tour)
{
    results::gamesWithoutResult(db, c.concours, tour);
    results::gamesRecordedOrByes(db, c.concours, tour);
    if (formedTeams(c))
        results::entriesOfTeams(db, c.concours, tour);
}

// The count of missing results of every round, as the round box lists them.
void readRoundCounts(db::Database& db, const BenchCase& c)
{
    for (std::int16_t tour = 1; tour <= benchRounds; ++tour)
        results::missingResultCount(db, c.concours, tour);
}

// A number typed into a box of the result window (after `before`), then Enter, until both
// lists are refilled.
Timed typedThenEnter(
    ui::ComboBox& box, const QString& text, const std::function<void()>& before = [] {})
{
    return {[&box] {
                key(box, Qt::Key_Return);
                settle(listsRefilled);
            },
            [&box, text, before] {
                before();
                focus(box);
                box.Text(text);
            }};
}

void resetScore(db::Database& db, std::int32_t concours, std::int32_t equipe1)
{
    db.Execute(db::Sql("update scores set score_1=null, score_2=null where concours=? and tour=? and equipe_1=?"),
               {concours, lastRound, equipe1});
}

std::optional<std::int16_t> storedScore(db::Database& db, std::int32_t concours, std::int32_t equipe1)
{
    const auto game = results::gameWithFirstTeam(db, concours, lastRound, equipe1);
    return game ? game->score1 : std::nullopt;
}

}  // namespace

void Actions::prepareResultWindow(const BenchCase& c)
{
    closeWorkWindows();
    common::chargeconcours(c.concours);
    results::manqresajour() = results::outOfDate;
    results::valresuajour() = results::outOfDate;
}

void Actions::clickResults()
{
    main_.f_resultats_Click();
    settle(listsRefilled);
}

void Actions::openResultWindow(const BenchCase& c)
{
    prepareResultWindow(c);
    clickResults();
}

void Actions::showRound(std::int16_t tour)
{
    const Timed typed = typedThenEnter(resultWindow().Tour, common::cadrezero(tour, 3));
    typed.prepare();
    typed.run();
}

ActionFigures Actions::openResults(const BenchCase& c)
{
    const Timed open{[&] { clickResults(); }, [&] { prepareResultWindow(c); }};
    const Timed floor{[&] {
        results::highestTournament(db_);
        results::tournamentNumbers(db_);
        results::highestRoundDrawn(db_, c.concours);
        readRoundCounts(db_, c);
        readLists(db_, c, lastRound);
    }};
    return {timed(open, floor)};
}

ActionFigures Actions::chooseTournamentOfResults(const BenchCase& c)
{
    openResultWindow(c);
    const Timed choose = typedThenEnter(resultWindow().listconcours, common::cadrezero(c.concours, 6));
    const Timed floor{[&] {
        common::seekTournament(db_, c.concours);
        readRoundCounts(db_, c);
        readLists(db_, c, lastRound);
    }};
    return {timed(choose, floor)};
}

ActionFigures Actions::chooseRound(const BenchCase& c)
{
    openResultWindow(c);
    constexpr std::int16_t chosen = lastRound - 1;
    const Timed choose = typedThenEnter(resultWindow().Tour, common::cadrezero(chosen, 3), [&] { showRound(1); });
    const Timed floor{[&] {
        results::missingResultCount(db_, c.concours, chosen);
        readLists(db_, c, chosen);
    }};
    return {timed(choose, floor)};
}

ActionFigures Actions::storeScore(const BenchCase& c)
{
    openResultWindow(c);
    auto& w = resultWindow();
    auto& missing = window<results::manqres>();
    const results::ShownGame game = results::gameOfRow(missing.les_resultats, 1, lastRound);
    const QString typed = missing.les_resultats.TextMatrix(1, 0);
    // At 13 points the loser's score and Enter; by points both scores, Enter in the second.
    ui::TextBox& entered = c.byPoints ? w.Score2 : w.Score1;
    const auto undo = [&] { resetScore(db_, c.concours, game.equipe1); };
    const Timed store{[&] {
                          key(entered, Qt::Key_Return);
                          settle(listsRefilled);
                      },
                      [&] {
                          clickCell(missing.les_resultats, 1, 0);
                          focus(w.Score1);
                          w.Score1.Text(QStringLiteral("7"));
                          if (c.byPoints) {
                              focus(w.Score2);
                              w.Score2.Text(QStringLiteral("13"));
                          }
                      },
                      [&] {
                          if (storedScore(db_, c.concours, game.equipe1) != 7)
                              throw std::runtime_error("the score was not stored");
                          undo();
                          results::refreshResultLists();
                          settle(listsRefilled);
                      }};
    const Timed floor{[&] {
                          if (formedTeams(c)) {
                              const auto code = results::drawCodeOfEntry(db_, c.concours, typed.toInt());
                              results::teamOfPlayer(db_, c.concours, lastRound, code.value_or(0));
                          }
                          results::gameWithFirstTeam(db_, c.concours, lastRound, game.equipe1);
                          results::writeScores(db_, c.concours, lastRound, game.equipe1, 7, 13);
                          results::missingResultCount(db_, c.concours, lastRound);
                          readLists(db_, c, lastRound);
                      },
                      [] {}, undo};
    return {timed(store, floor)};
}

ActionFigures Actions::findGame(const BenchCase& c)
{
    openResultWindow(c);
    auto& w = resultWindow();
    auto& missing = window<results::manqres>();
    const QString typed = missing.les_resultats.TextMatrix(1, 0);
    const results::ShownGame game = results::gameOfRow(missing.les_resultats, 1, lastRound);
    const Timed find{[&] { key(w.Equipe1, Qt::Key_Return); },
                     [&] {
                         w.clearGame();
                         focus(w.Equipe1);
                         w.Equipe1.Text(typed);
                     },
                     [&] {
                         if (w.Equipe2.Text().isEmpty())
                             throw std::runtime_error("the game was not found");
                     }};
    const Timed floor{[&] {
        if (formedTeams(c))
            results::drawCodeOfEntry(db_, c.concours, typed.toInt());
        results::gameWithFirstTeam(db_, c.concours, lastRound, game.equipe1);
        if (formedTeams(c))
            results::entryOfDrawCode(db_, c.concours, game.equipe2);
    }};
    return {timed(find, floor)};
}

void Actions::openRanking()
{
    resultWindow().valtir_Click();
    if (!ui::forms().isShown(QStringLiteral("Palmares")))
        throw std::runtime_error("the ranking did not open");
}

ActionFigures Actions::openRanking(const BenchCase& c)
{
    openResultWindow(c);
    const Timed rank{[&] { openRanking(); }, [] {},
                     [&] {
                         if (window<results::Palmares>().Résultats.Rows() - 1 != c.players())
                             throw std::runtime_error("the ranking does not list every entry");
                     }};
    return {timed(rank, Timed{[&] { aggregateRanking(db_, c.concours); }})};
}

ActionFigures Actions::completeRanking(const BenchCase& c)
{
    openResultWindow(c);
    // Every entry has played the scored rounds: each gets the last one, won 13-7.
    const BenchBoxes::Answering answers(
        boxes_, {{QStringLiteral("Indiquez le score a prendre en compte"), ui::vbOK, QString()},
                 {QStringLiteral("Indiquez le nombre de parties"), ui::vbOK, QString::number(benchRounds)}});
    const Timed complete{[&] { window<results::Palmares>().Command1_Click(); }, [&] { openRanking(); },
                         [&] {
                             if (!window<results::Palmares>().TITRE(1).Caption().contains(QStringLiteral("Complétés")))
                                 throw std::runtime_error("the ranking was not completed");
                         }};
    return {timed(complete)};
}

ActionFigures Actions::openTableOfGames(const BenchCase& c)
{
    openResultWindow(c);
    auto& w = resultWindow();
    const auto filled = [] {
        return ui::forms().isShown(QStringLiteral("TabParties")) && window<draws::TabParties>().tableau.ListCount() > 0;
    };
    const Timed open{[&] {
                         w.hit_Click();
                         settle(filled);
                     },
                     [] { ui::forms().Unload(QStringLiteral("TabParties")); }};
    const auto& context = common::currentTournament();
    const Timed floor{[&] { draws::readTableOfGames(db_, c.concours, context.nbterrains, context.nbparequipe); }};
    return {timed(open, floor)};
}

}  // namespace qv::bench
