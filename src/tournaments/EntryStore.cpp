#include "tournaments/EntryStore.h"

namespace qv::tournaments {

namespace {

Entry readEntry(db::Recordset& row)
{
    return Entry{row["codeeng"].toInt(), static_cast<std::int16_t>(row["numengag"].toInt()),
                 row["codjoueur"].toInt(), row["tireur"].toBool()};
}

}  // namespace

std::vector<Entry> tournamentEntries(db::Database& db, std::int32_t concours)
{
    std::vector<Entry> entries;
    auto rows = db.OpenSnapshot(db::Sql("select * from Engages where concours=") << concours << " order by numengag");
    for (; !rows.EOF(); rows.MoveNext())
        entries.push_back(readEntry(rows));
    return entries;
}

std::optional<Entry> findEntry(db::Database& db, std::int32_t concours, double numengag)
{
    auto rows = db.OpenSnapshot(db::Sql("select * from Engages where concours=") << concours
                                    << " and numengag=? order by codeeng",
                                {numengag});
    if (rows.EOF())
        return std::nullopt;
    return readEntry(rows);
}

std::optional<std::int16_t> highestEntryNumber(db::Database& db, std::int32_t concours)
{
    auto rows = db.OpenSnapshot(db::Sql("select max(numengag) as m from Engages where concours=") << concours);
    const auto highest = rows["m"].optLong();
    if (!highest)
        return std::nullopt;
    return static_cast<std::int16_t>(*highest);
}

std::optional<Player> findPlayerByCode(db::Database& db, std::int32_t codeJ)
{
    auto table = db.OpenTable("Joueurs");
    table.Index("PrimaryKey");
    table.Seek("=", {codeJ});
    if (table.NoMatch())
        return std::nullopt;
    return Player{table["Nom"].optText().value_or(QString()), table["licence"].optText().value_or(QString()),
                  table["societe"].optText().value_or(QString())};
}

}  // namespace qv::tournaments
