/*
 * Reads back the draw rows of one tournament straight from the database, for tests to check or
 * compare. drawRowCounts runs one query per table through count, and drawDump turns the same
 * tables into text, one line per row and a "--" line after each query. Both filter on the
 * tournament number, so other tournaments' rows never show.
 */
#include "DrawRows.h"

namespace qv::test {

using db::Sql;

namespace {

// The query must return its value in a column named n; only the first row is read.
int count(db::Database& db, const Sql& sql) { return db.OpenSnapshot(sql)["n"].toInt(); }

}  // namespace

DrawRowCounts drawRowCounts(db::Database& db, std::int32_t concours)
{
    DrawRowCounts counts;
    counts.evolution = count(db, Sql("select count(*) as n from Evolution where concours=") << concours);
    counts.scores = count(db, Sql("select count(*) as n from scores where concours=") << concours);
    counts.tabexempts = count(db, Sql("select count(*) as n from tabexempts where concours=") << concours);
    counts.codesGiven =
        count(db, Sql("select count(*) as n from Engages where codtirage<>0 and concours=") << concours);
    // The tournament's progress value is aliased as n so the same helper can read it, then
    // narrowed to 16 bits.
    counts.avancement =
        static_cast<std::int16_t>(count(db, Sql("select avancement as n from Concours where concours=") << concours));
    return counts;
}

QString drawDump(db::Database& db, std::int32_t concours)
{
    QString dump;
    const auto add = [&](const Sql& sql) {
        for (auto rs = db.OpenSnapshot(sql); !rs.EOF(); rs.MoveNext()) {
            for (int i = 0; i < rs.FieldCount(); ++i)
                dump += rs[i].isNull() ? QStringLiteral("Null") : rs[i].toText(), dump += u' ';
            dump += u'\n';
        }
        dump += QStringLiteral("--\n");
    };
    // Rows come in rowid order, so the dump also shows the order they were inserted in. Engages
    // rows come in numengag order.
    add(Sql("select tour, equipe, joueur, terrain from Evolution where concours=") << concours << " order by rowid");
    add(Sql("select tour, equipe_1, equipe_2, score_1, score_2 from scores where concours=")
        << concours << " order by rowid");
    add(Sql("select tour, exempt from tabexempts where concours=") << concours << " order by rowid");
    add(Sql("select numengag, codtirage from Engages where concours=") << concours << " order by numengag");
    add(Sql("select avancement from Concours where concours=") << concours);
    return dump;
}

}  // namespace qv::test
