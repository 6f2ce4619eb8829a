/*
 * Draws a tournament the way the draw button does once its questions are answered. drawInputOf
 * copies the settings and entries into the engine input and adds the stored rows or schedules that
 * two styles need. drawTournament reads the entries, plans with the system random source and
 * writes only a plan the engine accepts.
 */
#include "DrawnTournament.h"

#include "draws/DrawWriter.h"
#include "draws/StoredDrawTables.h"
#include "draws/SuperSchedulesReader.h"

namespace qv::test {

draws::DrawInput drawInputOf(db::Database& db, const draws::TournamentEntries& entries, const DrawSettings& settings)
{
    draws::DrawInput input;
    input.gererompus = settings.gererompus;
    input.entries = entries.entries;
    input.nbparequipe = settings.nbparequipe;
    input.tirage = static_cast<draws::DrawStyle>(settings.tirage);
    input.nbparties = settings.nbparties;
    input.nbterrains = settings.nbterrains;
    input.tourcompl = settings.tourcompl;
    // The sizes give the player count and the games per round that the stored tables are looked up
    // by.
    const draws::DrawSizes sizes = draws::drawSizes(input);
    if (input.tirage == draws::DrawStyle::tirageperso)
        input.storedRows = draws::readStoredRows(db, settings.nbparequipe, sizes.nbj);
    if (input.tirage == draws::DrawStyle::tiragesuper)
        input.superSchedules =
            draws::readSuperSchedules(db, sizes.nbparequipe, sizes.nbrencontres, settings.nbparties).rounds;
    return input;
}

bool drawTournament(db::Database& db, std::int32_t concours, const DrawSettings& settings)
{
    const draws::TournamentEntries read = draws::readTournamentEntries(db, concours);
    // The system random source is not seeded, so two calls on the same tournament can draw
    // differently.
    const draws::DrawPlan plan = draws::planDraw(drawInputOf(db, read, settings), draws::systemRandomSource());
    // A refused plan returns false before anything is written.
    if (!plan.verdict.ok())
        return false;
    draws::writeDraw(db, concours, read, plan, [](const QString&) {});
    return true;
}

}  // namespace qv::test
