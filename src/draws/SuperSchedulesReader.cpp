/*
 * Reads the stored schedule of each round t from 1 to nbparties: it builds the packed key for
 * (games, t), selects that key's rows ordered by partie, and unpacks them into one round. A key
 * with no rows leaves its round out without any problem. The first round that unpacks with a
 * problem ends the read: its number and problem are returned with the rounds read before it.
 */
#include "SuperSchedulesReader.h"

#include "draws/engine/ScheduleRow.h"

namespace qv::draws {

using db::Sql;

namespace {

db::Recordset keyRows(db::Database& db, int nbparequipe, const QString& key)
{
    // The packed key holds control characters and quotes: it is only ever bound.
    if (nbparequipe == 2)
        return db.OpenSnapshot(Sql("select premier, suite, partie from usys_t2 where cle=? order by partie"), {key});
    return db.OpenSnapshot(Sql("select premier, suite, partie from usys_t3 where cle=? order by partie"), {key});
}

// Each character becomes one byte, the reverse of the fromLatin1 that turned the key into a
// QString.
std::string bytesOf(const QString& packed) { return packed.toLatin1().toStdString(); }

}  // namespace

StoredSchedules readSuperSchedules(db::Database& db, int nbparequipe, int games, int nbparties)
{
    StoredSchedules stored;
    for (int t = 1; t <= nbparties; ++t) {
        const std::string key = scheduleKey(games, t);
        std::vector<StoredGame> rows;
        for (db::Recordset rs =
                 keyRows(db, nbparequipe, QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
             !rs.EOF(); rs.MoveNext())
            rows.push_back({bytesOf(rs["premier"].toText()), bytesOf(rs["suite"].toText()), rs["partie"].toInt()});
        // The round is simply absent from `rounds`, and brokenRound stays 0.
        if (rows.empty())
            continue;
        StoredRound round = unpackScheduleRound(rows, games, nbparequipe);
        if (round.problem.kind != ScheduleProblem::Kind::None) {
            stored.brokenRound = t;
            stored.problem = round.problem;
            return stored;
        }
        stored.rounds.emplace(t, std::move(round.round));
    }
    return stored;
}

}  // namespace qv::draws
