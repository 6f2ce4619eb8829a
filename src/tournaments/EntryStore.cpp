/*
 * Reads and writes players (Joueurs) and entries (Engages) for the entry window. saveEntry ties
 * the helpers together: it finds the player by his texts and the entry by its number, and refuses
 * a player who already holds another entry. Inside one transaction it then either adds the entry,
 * creating a player when none matched, or rewrites the matched player and points the existing
 * entry at him. Lookups give nullopt when no row is found, and Null texts are read as empty
 * strings.
 */
#include "tournaments/EntryStore.h"

#include "tournaments/TournamentStore.h"

#include "platform/vb/Vb.h"

namespace qv::tournaments {

namespace {

Entry readEntry(db::Recordset& row)
{
    // numengag is narrowed to 16 bits, the range the window accepts for entry numbers.
    return Entry{row["codeeng"].toInt(), static_cast<std::int16_t>(row["numengag"].toInt()), row["codjoueur"].toInt(),
                 row["tireur"].toBool()};
}

// The first player with these texts; comparing the columns themselves keeps their collation.
std::optional<std::int32_t> findPlayer(db::Database& db, const EntryBoxes& boxes)
{
    // Licence and club are each bound twice: once to compare, once so that a Null column matches
    // an empty box. When several players match, the lowest codeJ wins.
    auto found = db.OpenSnapshot("select codeJ from Joueurs where Nom=?"
                                 " and (licence=? or (licence is null and ?=''))"
                                 " and (societe=? or (societe is null and ?=''))"
                                 " order by codeJ",
                                 {boxes.name, boxes.licence, boxes.licence, boxes.club, boxes.club});
    if (found.EOF())
        return std::nullopt;
    return found["codeJ"].toInt();
}

bool hasOtherEntry(db::Database& db, std::int32_t concours, std::int32_t codeJ, std::int32_t exceptCodeeng)
{
    // exceptCodeeng leaves out the entry being corrected; 0 is passed when adding.
    auto found = db.OpenSnapshot(db::Sql("select count(*) as n from Engages where concours=")
                                 << concours << " and codjoueur=" << codeJ << " and codeeng<>" << exceptCodeeng);
    return found["n"].toInt() > 0;
}

std::int32_t addPlayer(db::Database& db, const EntryBoxes& boxes)
{
    auto table = db.OpenTable("Joueurs");
    table.AddNew();
    // The new row's code is read just after AddNew, before Update, and returned to the caller.
    const std::int32_t codeJ = table["codeJ"].toInt();
    table["Nom"] = boxes.name;
    table["licence"] = boxes.licence;
    table["societe"] = boxes.club;
    // The role is written only when a player is created; rewritePlayer leaves it alone.
    table["tireur"] = boxes.shooter;
    table.Update();
    return codeJ;
}

// A found player takes the texts as typed now (they may differ in letter case).
void rewritePlayer(db::Database& db, std::int32_t codeJ, const EntryBoxes& boxes)
{
    auto table = db.OpenTable("Joueurs");
    table.Index("PrimaryKey");
    table.Seek("=", {codeJ});
    table.Edit();
    table["Nom"] = boxes.name;
    table["licence"] = boxes.licence;
    table["societe"] = boxes.club;
    table.Update();
}

void addEntry(db::Database& db, std::int32_t concours, double number, std::int32_t codeJ, bool shooter)
{
    auto table = db.OpenTable("Engages");
    table.AddNew();
    table["concours"] = concours;
    table["tireur"] = shooter;
    table["codjoueur"] = codeJ;
    // Okc_Click has already refused numbers that vb::FitsCInt rejects, before this conversion.
    table["numengag"] = int(vb::CInt(number));
    table.Update();
}

void correctEntry(db::Database& db, std::int32_t codeeng, std::int32_t codeJ, bool shooter)
{
    // Only the player and the role change; the tournament and the entry number stay.
    auto row = db.OpenDynaset(db::Sql("select * from Engages where codeeng=") << codeeng);
    row.Edit();
    row["codjoueur"] = codeJ;
    row["tireur"] = shooter;
    row.Update();
}

}  // namespace

std::vector<Entry> tournamentEntries(db::Database& db, std::int32_t concours)
{
    std::vector<Entry> entries;
    // Ordered by entry number; build takes the last one as the highest.
    auto rows = db.OpenSnapshot(db::Sql("select * from Engages where concours=") << concours << " order by numengag");
    for (; !rows.EOF(); rows.MoveNext())
        entries.push_back(readEntry(rows));
    return entries;
}

std::optional<Entry> findEntry(db::Database& db, std::int32_t concours, double numengag)
{
    auto rows = db.OpenSnapshot(
        db::Sql("select * from Engages where concours=") << concours << " and numengag=? order by codeeng", {numengag});
    if (rows.EOF())
        return std::nullopt;
    return readEntry(rows);
}

std::optional<std::int16_t> highestEntryNumber(db::Database& db, std::int32_t concours)
{
    auto rows = db.OpenSnapshot(db::Sql("select max(numengag) as m from Engages where concours=") << concours);
    // max over no rows is Null, which gives nullopt: a tournament with no entries.
    const auto highest = rows["m"].optLong();
    if (!highest)
        return std::nullopt;
    return static_cast<std::int16_t>(*highest);
}

int countShooters(db::Database& db, std::int32_t concours)
{
    auto rows = db.OpenSnapshot(db::Sql("select count(*) as n from Engages where tireur=1 and concours=") << concours);
    return rows["n"].toInt();
}

std::optional<Player> findPlayerByCode(db::Database& db, std::int32_t codeJ)
{
    auto table = db.OpenTable("Joueurs");
    table.Index("PrimaryKey");
    table.Seek("=", {codeJ});
    if (table.NoMatch())
        return std::nullopt;
    // Null columns become empty strings.
    return Player{table["Nom"].optText().value_or(QString()), table["licence"].optText().value_or(QString()),
                  table["societe"].optText().value_or(QString())};
}

EntrySaveOutcome saveEntry(db::Database& db, std::int32_t concours, double number, const EntryBoxes& boxes)
{
    const auto player = findPlayer(db, boxes);
    const auto entry = findEntry(db, concours, number);
    if (!entry) {
        // Only a new entry checks that the tournament still exists; a correction works on the
        // entry it found.
        if (!tournamentProgress(db, concours))
            return EntrySaveOutcome::TournamentMissing;
        if (player && hasOtherEntry(db, concours, *player, 0))
            return EntrySaveOutcome::Duplicate;
        auto change = db.BeginTrans();
        // A new player, when one is needed, is created inside the same transaction as the entry.
        addEntry(db, concours, number, player ? *player : addPlayer(db, boxes), boxes.shooter);
        change.commit();
        return EntrySaveOutcome::Added;
    }
    // This entry is left out, so saving it again with the same player is not a duplicate.
    if (player && hasOtherEntry(db, concours, *player, entry->codeeng))
        return EntrySaveOutcome::Duplicate;
    auto change = db.BeginTrans();
    std::int32_t codeJ = 0;
    if (player) {
        rewritePlayer(db, *player, boxes);
        codeJ = *player;
    } else {
        codeJ = addPlayer(db, boxes);
    }
    correctEntry(db, entry->codeeng, codeJ, boxes.shooter);
    change.commit();
    return EntrySaveOutcome::Corrected;
}

void deleteEntry(db::Database& db, std::int32_t codeeng)
{
    // Only the entry goes; its player stays in Joueurs.
    db.Execute(db::Sql("delete from Engages where codeeng=") << codeeng);
}

}  // namespace qv::tournaments
