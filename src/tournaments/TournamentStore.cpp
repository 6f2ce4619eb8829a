/*
 * Reads and writes the Concours rows behind the tournament window. The helper fill copies every
 * window field into a recordset row that a caller has already put into AddNew or Edit mode, so
 * creating and rewriting share one column mapping. Rewriting and deleting each open a transaction,
 * do all their work, and commit only as the last step. Deleting removes the draw first, then the
 * anonymous players, then the entries, then the row.
 */
#include "tournaments/TournamentStore.h"

#include "common/TournamentRow.h"
#include "common/helpers/AnonymousPlayer.h"

namespace qv::tournaments {

using common::deleteDraw;
using common::seekTournament;

namespace {

// Writes each window column, widening the int16 counts to int. It never touches concours or
// avancement, so a rewrite keeps the stored progress unless the caller resets it. A column added
// to TournamentFields must also be added here, or it is neither created nor rewritten.
void fill(db::Recordset& row, const TournamentFields& fields)
{
    row["date"] = fields.date;
    row["lieu"] = fields.lieu;
    row["organisateur"] = fields.organisateur;
    row["type"] = fields.type;
    row["nbparties"] = int(fields.nbparties);
    row["nbterrains"] = int(fields.nbterrains);
    row["resultats_13"] = int(fields.resultats13);
    row["tour_complementaire"] = int(fields.tourComplementaire);
    row["tirage"] = int(fields.tirage);
}

}  // namespace

std::vector<std::int32_t> tournamentNumbers(db::Database& db)
{
    std::vector<std::int32_t> numbers;
    // The order by clause is what makes the returned numbers ascending.
    auto rows = db.OpenSnapshot("select concours from Concours order by concours");
    for (; !rows.EOF(); rows.MoveNext())
        numbers.push_back(rows["concours"].toInt());
    return numbers;
}

std::optional<TournamentFields> readTournament(db::Database& db, std::int32_t number)
{
    auto table = seekTournament(db, number);
    if (table.NoMatch())
        return std::nullopt;
    // Narrows each stored count back to int16, the type TournamentFields declares.
    const auto small = [&](const char* column) { return static_cast<std::int16_t>(table[column].toInt()); };
    return TournamentFields{table["date"].toDate(), table["lieu"].toText(),       table["organisateur"].toText(),
                            table["type"].toText(), small("nbparties"),           small("nbterrains"),
                            small("resultats_13"),  small("tour_complementaire"), small("tirage")};
}

std::int32_t createTournament(db::Database& db, const TournamentFields& fields)
{
    auto table = db.OpenTable("Concours");
    table.AddNew();
    // The number is read between AddNew and Update, from the concours column of the new row, and
    // is returned as the assigned number.
    const std::int32_t number = table["concours"].toInt();
    fill(table, fields);
    table.Update();
    return number;
}

void rewriteTournament(db::Database& db, std::int32_t number, const TournamentFields& fields, bool dropDraw)
{
    // The row is sought inside the transaction. A tournament that no longer exists throws before
    // the draw is touched.
    auto change = db.BeginTrans();
    auto table = seekTournament(db, number);
    if (table.NoMatch())
        throw db::DbError(QStringLiteral("Le concours %1 n'existe plus.").arg(number));
    if (dropDraw)
        deleteDraw(db, number);
    table.Edit();
    fill(table, fields);
    // The progress goes back to 0 only when the draw was deleted just above. Otherwise avancement
    // keeps its stored value.
    if (dropDraw)
        table["avancement"] = 0;
    table.Update();
    change.commit();
}

void deleteTournament(db::Database& db, std::int32_t number)
{
    auto change = db.BeginTrans();
    // The order matters. The first player delete finds this tournament's anonymous players through
    // its Engages rows, so it must run before those rows are deleted. The second catches anonymous
    // players with no entry anywhere.
    deleteDraw(db, number);
    // Its anonymous players that no other tournament uses.
    db.Execute(db::Sql("delete from Joueurs where ")
               << common::anonymousPlayerSqlCondition
               << " and codeJ in (select codjoueur from Engages where concours=" << number << ")"
               << " and not exists (select 1 from Engages e where e.codjoueur=Joueurs.codeJ and e.concours<>" << number
               << ")");
    // Anonymous players left over from earlier deletions and corrections.
    db.Execute(db::Sql("delete from Joueurs where ")
               << common::anonymousPlayerSqlCondition
               << " and not exists (select 1 from Engages e where e.codjoueur=Joueurs.codeJ)");
    // Entries go only after both player deletes have read them.
    db.Execute(db::Sql("delete from Engages where concours=") << number);
    db.Execute(db::Sql("delete from Concours where concours=") << number);
    change.commit();
}

}  // namespace qv::tournaments
