/*
 * Reads a tournament's Engages rows for the draw: two count queries give the window's entry and
 * shooter totals, and one ordered read pairs each row key with its entry number and shooter flag.
 */
#include "DrawEntries.h"

namespace qv::draws {

using db::Sql;

EntryCounts countEntries(db::Database& db, std::int32_t numconcours)
{
    EntryCounts counts;
    auto all = db.OpenSnapshot(Sql("select count(numengag) as n from Engages where concours=?"), {numconcours});
    counts.nbj = all["n"].toInt();
    auto shooters = db.OpenSnapshot(Sql("select count(numengag) as n from Engages where concours=? and tireur=?"),
                                    {numconcours, true});
    counts.nbt = shooters["n"].toInt();
    return counts;
}

TournamentEntries readTournamentEntries(db::Database& db, std::int32_t numconcours)
{
    TournamentEntries read;
    auto rs = db.OpenSnapshot(Sql("select codeeng, numengag, tireur from Engages where concours=? order by numengag"),
                              {numconcours});
    // Both vectors grow together, so index i of codeeng and of entries describes the same row;
    // ordering by numengag fixes that index.
    for (; !rs.EOF(); rs.MoveNext()) {
        read.codeeng.push_back(rs["codeeng"].toLong());
        read.entries.push_back({rs["numengag"].toInt(), rs["tireur"].toBool()});
    }
    return read;
}

}  // namespace qv::draws
