/*
 * Builds the plans' database: one tournament of 1,024 entries drawn over 10 rounds on 200 grounds,
 * every game scored, and 10,000 known players. All of it is written through one handle that goes
 * out of scope before a connection opens the same existing file.
 */
#include "PlanDatabase.h"

#include "draws/DrawnTournament.h"
#include "support/rows/TournamentRows.h"

#include <stdexcept>

namespace qv::test {

PlanDatabase::PlanDatabase()
{
    {
        db::Database db = folder_.openDatabase();
        TournamentSettings settings;
        settings.nbparties = 10;
        settings.nbterrains = 200;
        const std::int32_t concours = addTournament(db, settings);
        addEntries(db, concours, 1024);
        if (!drawTournament(db, concours, {settings.tirage, 2, settings.nbparties, settings.nbterrains}))
            throw std::runtime_error("the plans' tournament does not draw");
        // Each game gets 13 against (tour+equipe_1)%13: round 3, team 5 gives 8.
        db.Execute(db::Sql("update scores set score_1=13, score_2=(tour+equipe_1)%13 where concours=?"), {concours});
        addKnownPlayers(db, 10000);
    }
    connection_ = std::make_unique<db::Connection>(folder_.databasePath(), folder_.password(),
                                                   db::Connection::Mode::OpenExisting);
}

}  // namespace qv::test
