// The result window's actions: opening it, choosing a tournament and a round, a score stored
// and a recorded one corrected, a game found, the ranking opened and completed, the table of
// games opened.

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
#include "results/valresu.h"

namespace qv::bench {

namespace {

using namespace ui::testing;

// Returns the result window the results code holds as in use. Throws when there is none or it is
// not a ResultWindow, so callers can keep the reference.
results::ResultWindow& resultWindow()
{
    auto* w = dynamic_cast<results::ResultWindow*>(results::resultWindowInUse());
    if (!w)
        throw std::runtime_error("the result window is not open");
    return *w;
}

bool listsRefilled()
{
    // prepareResultWindow sets both lists' flags to outOfDate. Waiting on this predicate therefore
    // waits for a fresh fill of both lists, not an earlier one.
    return results::manqresajour() == results::upToDate && results::valresuajour() == results::upToDate;
}

// What both lists read for a round.
void readLists(db::Database& db, const BenchCase& c, std::int16_t tour)
{
    results::gamesWithoutResult(db, c.concours, tour);
    results::gamesRecordedOrByes(db, c.concours, tour);
    // With formed teams, the team entries of the round are read as well.
    if (formedTeams(c))
        results::entriesOfTeams(db, c.concours, tour);
}

// The count of missing results of every round, as the round box lists them.
void readRoundCounts(db::Database& db, const BenchCase& c)
{
    // One count for each round from 1 to benchRounds.
    for (std::int16_t tour = 1; tour <= benchRounds; ++tour)
        results::missingResultCount(db, c.concours, tour);
}

// A number typed into a box of the result window (after `before`), then Enter, until both
// lists are refilled.
Timed typedThenEnter(
    ui::ComboBox& box, const QString& text, const std::function<void()>& before = [] {})
{
    // Only Enter and the wait for both lists are timed. The untimed prepare runs `before`, then
    // focuses the box and sets its text. The box is held by reference, so it must outlive the
    // returned Timed.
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

// An absent score is written as SQL NULL, so a game that had no result goes back to having none.
db::Value scoreValue(const std::optional<std::int16_t>& score) { return score ? db::Value(*score) : db::Value(); }

// The game's scores as they were before a run.
void writeBack(db::Database& db, std::int32_t concours, std::int16_t tour, const results::StoredGame& before)
{
    // Both scores are written back even when only one changed, matching the game by tournament,
    // round and first team.
    db.Execute(db::Sql("update scores set score_1=?, score_2=? where concours=? and tour=? and equipe_1=?"),
               {scoreValue(before.score1), scoreValue(before.score2), concours, tour, before.equipe1});
}

std::optional<std::int16_t> storedScore(db::Database& db, std::int32_t concours, std::int16_t tour,
                                        std::int32_t equipe1)
{
    const auto game = results::gameWithFirstTeam(db, concours, tour, equipe1);
    // Gives nullopt both for a missing game and for a game with no first score. Either way the
    // comparison with 7 in the store check fails.
    return game ? game->score1 : std::nullopt;
}

struct ScoreTiming {
    Timed action;
    Timed floor;
};

// The game of a row of a result list clicked, 7 typed for its first team (at 13 points the
// loser's score, by points both scores) and Enter, until both lists are refilled; its scores as
// they were go back after each run. The floor: what the window reads and writes for it.
ScoreTiming scoreTypedFor(db::Database& db, const BenchCase& c, ui::FlexGrid& list, int row, std::int16_t tour)
{
    auto& w = resultWindow();
    const results::ShownGame game = results::gameOfRow(list, row, tour);
    const QString typed = list.TextMatrix(row, 0);
    const auto before = results::gameWithFirstTeam(db, c.concours, tour, game.equipe1);
    if (!before)
        throw std::runtime_error("the list shows a game that is not stored");
    // By points, 7 goes into Score1 and 13 into Score2, and Enter is pressed in Score2. Otherwise
    // only Score1 gets 7 and takes the Enter.
    ui::TextBox& entered = c.byPoints ? w.Score2 : w.Score1;
    // The game is copied as it was before any run. Every run, of the action and of the floor
    // alike, then restores the same scores.
    const auto undo = [&db, c, tour, before = *before] { writeBack(db, c.concours, tour, before); };
    Timed store{[&entered] {
                    key(entered, Qt::Key_Return);
                    settle(listsRefilled);
                },
                [&w, &list, row, c] {
                    clickCell(list, row, 0);
                    focus(w.Score1);
                    w.Score1.Text(QStringLiteral("7"));
                    if (c.byPoints) {
                        focus(w.Score2);
                        w.Score2.Text(QStringLiteral("13"));
                    }
                },
                [&db, c, tour, game, undo] {
                    // The first team's stored score must be 7. The scores are then restored, and
                    // the lists refreshed and awaited, so the next run starts from the same state.
                    if (storedScore(db, c.concours, tour, game.equipe1) != 7)
                        throw std::runtime_error("the score was not stored");
                    undo();
                    results::refreshResultLists();
                    settle(listsRefilled);
                }};
    // With formed teams, the typed entry number goes to a draw code, then to the player's team.
    // Then come the game read, a write of 7 and 13, the round's missing count and both lists.
    Timed floor{[&db, c, tour, game, typed] {
                    if (formedTeams(c)) {
                        const auto code = results::drawCodeOfEntry(db, c.concours, typed.toInt());
                        results::teamOfPlayer(db, c.concours, tour, code.value_or(0));
                    }
                    results::gameWithFirstTeam(db, c.concours, tour, game.equipe1);
                    results::writeScores(db, c.concours, tour, game.equipe1, 7, 13);
                    results::missingResultCount(db, c.concours, tour);
                    readLists(db, c, tour);
                },
                [] {}, undo};
    return {std::move(store), std::move(floor)};
}

}  // namespace

// Untimed setup: the work windows are closed and the tournament is loaded. Both lists are then
// marked out of date, so listsRefilled only turns true after the next fill.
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
    // The round is typed as cadrezero formats it with width 3. The prepare and the Enter are run
    // directly here, untimed.
    const Timed typed = typedThenEnter(resultWindow().Tour, common::cadrezero(tour, 3));
    typed.prepare();
    typed.run();
}

ActionFigures Actions::openResults(const BenchCase& c)
{
    // prepareResultWindow runs before every timed click, so each run opens the window from closed.
    const Timed open{[&] { clickResults(); }, [&] { prepareResultWindow(c); }};
    // What opening reads: the highest tournament and the tournament numbers, the highest round
    // drawn, the missing count of every round, and both lists of lastRound.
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
    // Round 1 is shown before each run, so typing lastRound - 1 is always a change of round.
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
    // The game is taken from row 1 of the missing-results list of lastRound.
    const ScoreTiming score = scoreTypedFor(db_, c, window<results::manqres>().les_resultats, 1, lastRound);
    return {timed(score.action, score.floor)};
}

ActionFigures Actions::correctScore(const BenchCase& c)
{
    openResultWindow(c);
    constexpr std::int16_t scored = lastRound - 1;
    showRound(scored);
    auto& recorded = window<results::valresu>().les_resultats;
    // The search starts below the fixed rows. If every row is a bye, the loop reaches Rows() and
    // the check below throws.
    int row = recorded.FixedRows();
    while (row < recorded.Rows() && results::gameOfRow(recorded, row, scored).equipe2 == 0)
        ++row;  // a bye is not corrected
    if (row == recorded.Rows())
        throw std::runtime_error("the recorded list shows no game");
    const ScoreTiming score = scoreTypedFor(db_, c, recorded, row, scored);
    return {timed(score.action, score.floor)};
}

ActionFigures Actions::findGame(const BenchCase& c)
{
    openResultWindow(c);
    auto& w = resultWindow();
    auto& missing = window<results::manqres>();
    const QString typed = missing.les_resultats.TextMatrix(1, 0);
    const results::ShownGame game = results::gameOfRow(missing.les_resultats, 1, lastRound);
    // Only Enter in Equipe1 is timed. The prepare clears the game and types the entry number shown
    // in row 1, and the check wants Equipe2 filled.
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
    // With formed teams, the floor also turns the typed entry into a draw code and the opponent's
    // draw code back into an entry.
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
    // The ranking is checked right after the click, with no settle, so the form must be shown once
    // valtir_Click returns.
    resultWindow().valtir_Click();
    if (!ui::forms().isShown(QStringLiteral("Palmares")))
        throw std::runtime_error("the ranking did not open");
}

ActionFigures Actions::openRanking(const BenchCase& c)
{
    openResultWindow(c);
    const Timed rank{[&] { openRanking(); }, [] {},
                     [&] {
                         // The grid has one header row, so Rows() - 1 must equal the number of
                         // players.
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
    // The ranking is opened, untimed, before each run. Both question boxes are answered while
    // `answers` lives, and the run counts as done only when the first title contains "Complétés".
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
    // The table counts as open once the form is shown and its list holds at least one item.
    const auto filled = [] {
        return ui::forms().isShown(QStringLiteral("TabParties")) && window<draws::TabParties>().tableau.ListCount() > 0;
    };
    const Timed open{[&] {
                         w.hit_Click();
                         settle(filled);
                     },
                     [] { ui::forms().Unload(QStringLiteral("TabParties")); }};
    // The tournament context is read once, outside the timing. The floor reads the table with its
    // nbterrains and nbparequipe.
    const auto& context = common::currentTournament();
    const Timed floor{[&] { draws::readTableOfGames(db_, c.concours, context.nbterrains, context.nbparequipe); }};
    return {timed(open, floor)};
}

}  // namespace qv::bench
