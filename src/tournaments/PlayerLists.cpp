#include "tournaments/PlayerLists.h"

namespace qv::tournaments {

namespace {

QString text(db::Recordset& row, const char* column)
{
    return row[column].optText().value_or(QString());
}

}  // namespace

std::vector<ListedEntry> entriesWithPlayers(db::Database& db, std::int32_t concours)
{
    std::vector<ListedEntry> entries;
    auto rows = db.OpenSnapshot(
        "select e.numengag, e.tireur, j.Nom, j.licence, j.societe from Engages e"
        " inner join Joueurs j on j.codeJ=e.codjoueur where e.concours=? order by e.numengag",
        {concours});
    for (; !rows.EOF(); rows.MoveNext())
        entries.push_back(ListedEntry{static_cast<std::int16_t>(rows["numengag"].toInt()), rows["tireur"].toBool(),
                                      text(rows, "Nom"), text(rows, "licence"), text(rows, "societe")});
    return entries;
}

}  // namespace qv::tournaments
