/*
 * Reads and resets a tournament's rows. The Concours row is reached by seeking its number on the
 * primary key, and the draw rows are removed by their concours number. The progress read and the
 * progress write both go through seekTournament, so they rely on the same index lookup.
 */
#include "TournamentRow.h"

namespace qv::common {

db::Recordset seekTournament(db::Database& db, std::int32_t number)
{
    // The recordset comes back positioned by the seek, so a caller must test NoMatch before
    // reading any field.
    auto table = db.OpenTable("Concours");
    table.Index("PrimaryKey");
    table.Seek("=", {number});
    return table;
}

std::optional<std::int16_t> tournamentProgress(db::Database& db, std::int32_t number)
{
    auto table = seekTournament(db, number);
    if (table.NoMatch())
        return std::nullopt;
    // The stored value is narrowed to 16 bits, the width of the progress codes.
    return static_cast<std::int16_t>(table["avancement"].toInt());
}

void setTournamentProgress(db::Database& db, std::int32_t number, std::int16_t avancement)
{
    auto table = seekTournament(db, number);
    // A missing row raises DbError with the tournament number in the message, and nothing is
    // written.
    if (table.NoMatch())
        throw db::DbError(QStringLiteral("Le concours %1 n'existe plus").arg(number));
    // The sequence is Edit, then assign, then Update; the new value is stored only by Update.
    table.Edit();
    table["avancement"] = avancement;
    table.Update();
}

void deleteDraw(db::Database& db, std::int32_t number)
{
    // The Concours row and its avancement are left untouched, so a caller resetting the draw has
    // to set the progress separately, for example with setTournamentProgress.
    db.Execute(db::Sql("delete from Evolution where concours=") << number);
    db.Execute(db::Sql("delete from scores where concours=") << number);
    db.Execute(db::Sql("delete from tabexempts where concours=") << number);
}

}  // namespace qv::common
