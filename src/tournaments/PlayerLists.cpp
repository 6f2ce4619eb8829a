#include "tournaments/PlayerLists.h"

#include "platform/vb/FrenchOrder.h"

#include <algorithm>
#include <deque>
#include <numeric>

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
    // Sorted here on keys worked out once a player, as the engine would sort them (a Null first
    // name before any other): the engine would compare the names through the collator some
    // twenty times a player.
    struct Keys {
        vb::FrenchNoCaseKey nom;
        std::optional<vb::FrenchNoCaseKey> prenom;
    };
    // Read into blocks of a fixed size, not into one block that grows: that one is moved and
    // made anew, page by page, at each doubling.
    std::deque<KnownPlayer> read;
    std::deque<Keys> keys;
    auto rows = db.OpenSnapshot(db::Sql("select ")
                                << playerColumns
                                << " from Joueurs where not exists"
                                   " (select 1 from Engages e where e.codjoueur=Joueurs.codeJ and e.concours="
                                << concours << ")");
    for (; !rows.EOF(); rows.MoveNext()) {
        read.push_back(readPlayer(rows));
        std::optional<vb::FrenchNoCaseKey> prenom;
        if (!rows[2].isNull())
            prenom.emplace(read.back().prenom);
        keys.push_back({vb::FrenchNoCaseKey(read.back().nom), std::move(prenom)});
    }
    std::vector<std::size_t> order(read.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (const int byName = keys[a].nom.compare(keys[b].nom); byName != 0)
            return byName < 0;
        const auto &prenomA = keys[a].prenom, &prenomB = keys[b].prenom;
        if (prenomA.has_value() != prenomB.has_value())
            return !prenomA.has_value();
        if (const int byFirstName = prenomA ? prenomA->compare(*prenomB) : 0; byFirstName != 0)
            return byFirstName < 0;
        return read[a].codeJ < read[b].codeJ;
    });
    std::vector<KnownPlayer> players;
    players.reserve(read.size());
    for (const std::size_t i : order)
        players.push_back(std::move(read[i]));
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
