// The tournament window's actions: opening it from the main window, and saving the tournament
// it shows.

#include "ActionSupport.h"
#include "Actions.h"

#include "app/Roruri.h"
#include "common/LoadTournament.h"
#include "common/Messages.h"
#include "common/TournamentCodes.h"
#include "common/TournamentRow.h"
#include "common/helpers/Discipline.h"
#include "common/helpers/ZeroPadding.h"
#include "platform/ui/support/UserInput.h"
#include "platform/vb/Clock.h"
#include "tournaments/Econcours.h"
#include "tournaments/TournamentStore.h"

namespace qv::bench {

namespace {

using namespace ui::testing;

// What the tournament window reads as it opens: the disciplines, the tournament numbers.
void readTournamentWindow(db::Database& db)
{
    // Every row of the label query is fetched and its Libelle converted to text, so the floor pays
    // for reading the rows and not only for preparing the statement.
    for (auto rows = db.OpenSnapshot("select type, Libelle from typconcours where lang=1 order by rowid"); !rows.EOF();
         rows.MoveNext())
        rows["Libelle"].toText();
    tournaments::tournamentNumbers(db);
}

}  // namespace

// Clicks the main window's tournament entry, then waits until the forms report "Econcours" as
// shown, so a timing that ends here ends with the window up and not merely asked for.
void Actions::openTournamentWindow()
{
    main_.f_concours_Click();
    settle([] { return ui::forms().isShown(QStringLiteral("Econcours")); });
}

ActionFigures Actions::openTournaments(const BenchCase& c)
{
    // The opening is paired with the step that closes the work windows and loads the case's
    // tournament, so each opening starts with no work window up.
    const Timed open{[&] { openTournamentWindow(); },
                     [&] {
                         closeWorkWindows();
                         common::chargeconcours(c.concours);
                     }};
    // The floor is the same reads done directly on db_, with no window around them.
    return {timed(open, Timed{[&] { readTournamentWindow(db_); }})};
}

ActionFigures Actions::saveTournament(const BenchCase& c)
{
    // The draw made stays: "Non" to its deletion.
    const BenchBoxes::Answering answers(
        boxes_, {{QStringLiteral("Un tirage a été commencé pour le concours"), ui::vbNo, QString()}});
    // The window is opened once before the timing so that `w` can be taken from the forms and the
    // save has a window to act on.
    closeWorkWindows();
    common::chargeconcours(c.concours);
    openTournamentWindow();
    auto& w = window<tournaments::Econcours>();
    const QDate today = vb::Today();
    const Timed save{[&] { w.ok_Click(); },
                     [&] {
                         // Before a save, the reference field gets the tournament number padded to
                         // six places and is confirmed with Return, then the date field gets
                         // today.
                         focus(w.référence);
                         w.référence.Text(common::cadrezero(c.concours, 6));
                         key(w.référence, Qt::Key_Return);
                         w.Text2.Text(common::displayDate(today));  // a tournament is not saved in the past
                     },
                     [&] {
                         // A run counts only if the stored tournament now carries today's date and
                         // its progress is still tiragetermine; otherwise a save that failed or
                         // lost the draw would be timed as a success.
                         const auto saved = tournaments::readTournament(db_, c.concours);
                         if (!saved || saved->date != today)
                             throw std::runtime_error("the tournament was not saved");
                         if (common::tournamentProgress(db_, c.concours) != common::tiragetermine)
                             throw std::runtime_error("saving the tournament dropped its draw");
                     }};
    // The floor writes the stored fields with only the date changed to today, which are the values
    // the window's save is checked for.
    auto fields = tournaments::readTournament(db_, c.concours);
    if (!fields)
        throw std::runtime_error("the bench's tournament is not stored");
    fields->date = today;
    const QString discipline = common::disciplineCode(fields->type);
    // The floor is the save's SQL alone: the discipline lookup, the progress read, the rewrite of
    // the stored fields and the seek, all on db_.
    const Timed floor{[&] {
        db_.OpenSnapshot(db::Sql("select type, Libelle from typconcours where type=?"), {discipline});
        common::tournamentProgress(db_, c.concours);
        tournaments::rewriteTournament(db_, c.concours, *fields, false);
        common::seekTournament(db_, c.concours);
    }};
    return {timed(save, floor)};
}

}  // namespace qv::bench
