/*
 * Gathers the current tournament's date, place and organiser, together with the footer from the
 * installation settings, for printed pages.
 */
#include "CurrentTournamentLines.h"

#include "common/Messages.h"
#include "common/ProgramFolder.h"
#include "common/TournamentContext.h"
#include "platform/db/InstallSettings.h"

namespace qv::printing {

// The settings are read again from the program folder on every call.
QString piedpage() { return db::InstallSettings::read(common::ProgramFolder::path()).footer; }

TournamentLines currentTournamentLines()
{
    const common::TournamentContext& tournament = common::currentTournament();
    // The field order must follow TournamentLines: date, place, organiser, footer.
    return {common::displayDate(tournament.dateconcours), tournament.lieu, tournament.organisateur, piedpage()};
}

}  // namespace qv::printing
