#include "tournaments/PlayerLists.h"

namespace qv::tournaments {

namespace {

QString text(db::Recordset& row, const char* column) { return row[column].optText().value_or(QString()); }

KnownPlayer readPlayer(db::Recordset& row)
{
    return KnownPlayer{row["codeJ"].toInt(), text(row, "Nom"),     text(row, "Prenom"),
                       text(row, "licence"), text(row, "societe"), row["tireur"].toBool()};
}

}  // namespace

std::vector<KnownPlayer> playersNotEnteredIn(db::Database& db, std::int32_t concours)
{
    std::vector<KnownPlayer> players;
    auto rows = db.OpenSnapshot(db::Sql("select * from Joueurs where not exists"
                                        " (select 1 from Engages e where e.codjoueur=Joueurs.codeJ and e.concours=")
                                << concours << ") order by Nom, Prenom, codeJ");
    for (; !rows.EOF(); rows.MoveNext())
        players.push_back(readPlayer(rows));
    return players;
}

std::optional<KnownPlayer> knownPlayer(db::Database& db, std::int32_t codeJ)
{
    auto rows = db.OpenSnapshot(db::Sql("select * from Joueurs where codeJ=") << codeJ);
    if (rows.EOF())
        return std::nullopt;
    return readPlayer(rows);
}

std::vector<std::int32_t> tournamentsOfPlayer(db::Database& db, std::int32_t codeJ)
{
    std::vector<std::int32_t> tournaments;
    auto rows = db.OpenSnapshot(db::Sql("select concours from Engages where codjoueur=")
                                << codeJ << " order by concours, codeeng");
    for (; !rows.EOF(); rows.MoveNext())
        tournaments.push_back(rows["concours"].toInt());
    return tournaments;
}

void deletePlayerWithEntries(db::Database& db, std::int32_t codeJ)
{
    auto change = db.BeginTrans();
    db.Execute(db::Sql("delete from Engages where codjoueur=") << codeJ);
    db.Execute(db::Sql("delete from Joueurs where codeJ=") << codeJ);
    change.commit();
}

std::vector<ListedEntry> entriesWithPlayers(db::Database& db, std::int32_t concours)
{
    std::vector<ListedEntry> entries;
    auto rows = db.OpenSnapshot("select e.numengag, e.tireur, j.Nom, j.licence, j.societe from Engages e"
                                " inner join Joueurs j on j.codeJ=e.codjoueur where e.concours=? order by e.numengag",
                                {concours});
    for (; !rows.EOF(); rows.MoveNext())
        entries.push_back(ListedEntry{static_cast<std::int16_t>(rows["numengag"].toInt()), rows["tireur"].toBool(),
                                      text(rows, "Nom"), text(rows, "licence"), text(rows, "societe")});
    return entries;
}

}  // namespace qv::tournaments
