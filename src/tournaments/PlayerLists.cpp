#include "tournaments/PlayerLists.h"

#include "platform/vb/FrenchOrder.h"

#include <algorithm>
#include <unordered_set>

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
    // The tournament's players set aside as the known players are read: one pass over them, not
    // a search of the entries for each one.
    std::unordered_set<std::int32_t> entered;
    for (auto rows = db.OpenSnapshot(db::Sql("select codjoueur from Engages where concours=?"), {concours});
         !rows.EOF(); rows.MoveNext())
        entered.insert(rows[0].toInt());
    auto rows = db.OpenSnapshot(db::Sql("select ") << playerColumns << " from Joueurs");
    std::vector<KnownPlayer> read;
    read.reserve(static_cast<std::size_t>(rows.RecordCount()));
    // Sorted here on keys worked out once a player, as the engine would sort them (a Null first
    // name before any other): the engine would compare the names through the collator some
    // twenty times a player. The keys travel with their player's place in the sort, so that a
    // comparison finds them at hand.
    struct Sorted {
        vb::FrenchNoCaseKey nom;
        std::optional<vb::FrenchNoCaseKey> prenom;
        std::int32_t codeJ;
        std::size_t index;
    };
    std::vector<Sorted> order;
    order.reserve(read.capacity());
    for (; !rows.EOF(); rows.MoveNext()) {
        if (entered.count(rows[0].toInt()) != 0)
            continue;
        KnownPlayer& player = read.emplace_back(readPlayer(rows));
        std::optional<vb::FrenchNoCaseKey> prenom;
        if (!rows[2].isNull())
            prenom.emplace(player.prenom);
        order.push_back({vb::FrenchNoCaseKey(player.nom), std::move(prenom), player.codeJ, read.size() - 1});
    }
    std::sort(order.begin(), order.end(), [](const Sorted& a, const Sorted& b) {
        if (const int byName = a.nom.compare(b.nom); byName != 0)
            return byName < 0;
        if (a.prenom.has_value() != b.prenom.has_value())
            return !a.prenom.has_value();
        if (const int byFirstName = a.prenom ? a.prenom->compare(*b.prenom) : 0; byFirstName != 0)
            return byFirstName < 0;
        return a.codeJ < b.codeJ;
    });
    std::vector<KnownPlayer> players;
    players.reserve(order.size());
    for (const Sorted& sorted : order)
        players.push_back(std::move(read[sorted.index]));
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
