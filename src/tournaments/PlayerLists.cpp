#include "tournaments/PlayerLists.h"

namespace qv::tournaments {

namespace {

// A player's columns, read by position: the list of known players reads tens of thousands.
constexpr char playerColumns[] = "codeJ, Nom, Prenom, licence, societe, tireur";

QString text(const db::FieldRef& field) { return field.optText().value_or(QString()); }

KnownPlayer readPlayer(db::Recordset& row)
{
    return KnownPlayer{row[0].toInt(), text(row[1]), text(row[2]), text(row[3]), text(row[4]), row[5].toBool()};
}

}  // namespace

std::vector<KnownPlayer> playersNotEnteredIn(db::Database& db, std::int32_t concours)
{
    std::vector<KnownPlayer> players;
    auto rows = db.OpenSnapshot(db::Sql("select ")
                                << playerColumns
                                << " from Joueurs where not exists"
                                   " (select 1 from Engages e where e.codjoueur=Joueurs.codeJ and e.concours="
                                << concours << ") order by Nom, Prenom, codeJ");
    for (; !rows.EOF(); rows.MoveNext())
        players.push_back(readPlayer(rows));
    return players;
}

std::optional<KnownPlayer> knownPlayer(db::Database& db, std::int32_t codeJ)
{
    auto rows = db.OpenSnapshot(db::Sql("select ") << playerColumns << " from Joueurs where codeJ=" << codeJ);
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
        entries.push_back(ListedEntry{static_cast<std::int16_t>(rows[0].toInt()), rows[1].toBool(), text(rows[2]),
                                      text(rows[3]), text(rows[4])});
    return entries;
}

}  // namespace qv::tournaments
