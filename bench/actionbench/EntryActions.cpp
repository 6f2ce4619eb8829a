// The entry window's actions: opening it, choosing a tournament, saving a new entry, the list
// of known players refilled and searched.

#include "ActionSupport.h"
#include "Actions.h"

#include "app/Roruri.h"
#include "common/Bdd.h"
#include "common/LoadTournament.h"
#include "common/TournamentRow.h"
#include "common/helpers/ZeroPadding.h"
#include "platform/ui/support/UserInput.h"
#include "tournaments/Ejoueurs.h"
#include "tournaments/EntryStore.h"
#include "tournaments/PlayerLists.h"
#include "tournaments/TournamentStore.h"
#include "tournaments/listjo.h"

namespace qv::bench {

namespace {

using namespace ui::testing;

// What the entry window and its two lists read for a tournament.
void readEntryWindow(db::Database& db, std::int32_t concours)
{
    tournaments::tournamentNumbers(db);
    tournaments::tournamentEntries(db, concours);
    tournaments::playersNotEnteredIn(db, concours);
    tournaments::entriesWithPlayers(db, concours);
}

// The window's save and the floor's save both write this same entry under the same number, so each
// run's finish removes it before the next run.
const tournaments::EntryBoxes newEntry{QStringLiteral("Nouveau Venu"), QStringLiteral("B-2025"),
                                       QStringLiteral("Club du banc"), false};

// The entry saved and its player, taken away again.
void removeNewEntry(db::Database& db, std::int32_t concours, int number)
{
    // The entry is looked up by tournament and entry number. If it is missing, the save did
    // nothing, and the bench stops rather than time it.
    const auto entry = tournaments::findEntry(db, concours, number);
    if (!entry)
        throw std::runtime_error("the entry was not saved");
    tournaments::deleteEntry(db, entry->codeeng);
    // The player row is deleted by its code as well, so Joueurs keeps its count from run to run.
    db.Execute(db::Sql("delete from Joueurs where codeJ=?"), {entry->codjoueur});
}

}  // namespace

void Actions::prepareEntryWindow(const BenchCase& c)
{
    // Leaves the click as the only step still to do: the windows are closed and the tournament is
    // loaded.
    closeWorkWindows();
    common::chargeconcours(c.concours);
}

void Actions::clickEntries()
{
    main_.f_joueurs_Click();
    // Returns once the entry window and both its lists are shown. settle throws after a minute
    // without them.
    settle([] {
        return ui::forms().isShown(QStringLiteral("Ejoueurs")) && ui::forms().isShown(QStringLiteral("listjo"))
               && ui::forms().isShown(QStringLiteral("listengag"));
    });
}

void Actions::openEntryWindow(const BenchCase& c)
{
    prepareEntryWindow(c);
    clickEntries();
}

ActionFigures Actions::openEntries(const BenchCase& c)
{
    // Before each run, preparing the window is untimed; only the click is timed. The floor is the
    // reads of readEntryWindow alone.
    const Timed open{[&] { clickEntries(); }, [&] { prepareEntryWindow(c); }};
    return {timed(open, Timed{[&] { readEntryWindow(db_, c.concours); }})};
}

ActionFigures Actions::chooseTournamentOfEntries(const BenchCase& c)
{
    openEntryWindow(c);
    auto& w = window<tournaments::Ejoueurs>();
    // Only the Enter key is timed. Focusing the box and typing the number through cadrezero with
    // width 6 happen before each run.
    const Timed choose{[&] { key(w.référence, Qt::Key_Return); },
                       [&] {
                           focus(w.référence);
                           w.référence.Text(common::cadrezero(c.concours, 6));
                       },
                       [&] {
                           if (!w.NomJ(0).Visible())
                               throw std::runtime_error("the entry window was not rebuilt");
                       }};
    const Timed floor{[&] {
        common::seekTournament(db_, c.concours);
        readEntryWindow(db_, c.concours);
    }};
    return {timed(choose, floor)};
}

ActionFigures Actions::saveEntry(const BenchCase& c)
{
    openEntryWindow(c);
    auto& w = window<tournaments::Ejoueurs>();
    // The new entry takes the number players() + 1. For example, 10 entries with the extra round
    // give 12 players and entry 13.
    const int number = c.players() + 1;
    const Timed save{[&] { w.Okc_Click(); },
                     [&] {
                         w.Equipe.Text(common::cadrezero(number, 4));
                         w.NomJ(0).Text(newEntry.name);
                         w.LicenceJ(0).Text(newEntry.licence);
                         w.Société.Text(newEntry.club);
                     },
                     [&] { removeNewEntry(db_, c.concours, number); }};
    const Timed floor{[&] {
                          // The floor saves through the store directly, and a result other than
                          // Added stops the bench. It then counts shooters and runs both lists'
                          // queries.
                          if (tournaments::saveEntry(db_, c.concours, number, newEntry)
                              != tournaments::EntrySaveOutcome::Added)
                              throw std::runtime_error("the entry is not added");
                          tournaments::countShooters(db_, c.concours);
                          tournaments::playersNotEnteredIn(db_, c.concours);
                          tournaments::entriesWithPlayers(db_, c.concours);
                      },
                      [] {}, [&] { removeNewEntry(db_, c.concours, number); }};
    return {timed(save, floor)};
}

ActionFigures Actions::refillKnownPlayers(const BenchCase& c)
{
    openEntryWindow(c);
    auto& players = window<tournaments::listjo>();
    // Form_Activate is timed against the single query of players not entered.
    return {timed(Timed{[&] { players.Form_Activate(); }},
                  Timed{[&] { tournaments::playersNotEnteredIn(db_, c.concours); }})};
}

ActionFigures Actions::searchKnownPlayer(const BenchCase& c)
{
    openEntryWindow(c);
    auto& players = window<tournaments::listjo>();
    const QStringList typed = {QStringLiteral("Mor"), QStringLiteral("Dup"), QStringLiteral("Vin"),
                               QStringLiteral("Lam"), QStringLiteral("Gir")};
    // Each run types the next of the five prefixes, cycling through them with next. The
    // preparation clears the box first, so every search starts from an empty box.
    int next = 0;
    focus(players.recherche);
    return {timed(Timed{[&] { players.recherche.Text(typed[next++ % typed.size()]); },
                        [&] { players.recherche.Text(QString()); }})};
}

}  // namespace qv::bench
