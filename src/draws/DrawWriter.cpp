/*
 * Writes a computed draw into the database in a single transaction. The old draw is removed and
 * each entry gets its draw code. Every round's rows are then inserted through statements prepared
 * once, and the tournament's progress is set to finished before the commit. The status callback is
 * told each step as it begins.
 */
#include "DrawWriter.h"

#include "common/TournamentCodes.h"
#include "common/TournamentRow.h"
#include "draws/DrawStatusTexts.h"
#include "draws/engine/RoundRows.h"

#include <unordered_map>

namespace qv::draws {

using db::Sql;

namespace {

void giveCodes(db::Database& db, std::int32_t numconcours, const TournamentEntries& entries, const DrawPlan& plan)
{
    // Maps each row key to the code the plan gives at the same index; plan.codtirage.at throws if
    // the plan holds fewer codes than there are entries.
    std::unordered_map<std::int64_t, int> codeOf;
    for (std::size_t i = 0; i < entries.codeeng.size(); ++i)
        codeOf.emplace(entries.codeeng[i], plan.codtirage.at(i));
    // An entry the plan does not know (none, as counted just before) is left without a code.
    auto code = db.Prepare(Sql("update Engages set codtirage=? where codeeng=?"));
    for (auto rs = db.OpenSnapshot(Sql("select codeeng from Engages where concours=?"), {numconcours}); !rs.EOF();
         rs.MoveNext()) {
        const std::int64_t codeeng = rs[0].toLong();
        const auto found = codeOf.find(codeeng);
        code.run({found == codeOf.end() ? 0 : found->second, codeeng});
    }
}

// Prepared once for the whole draw: a draw of a thousand entries writes some twenty thousand
// rows.
struct RoundStatements {
    db::RepeatedStatement evolution;
    db::RepeatedStatement scores;
    db::RepeatedStatement byes;
};

// apparies is the plan's whole list, handed to byeRows for every round.
void writeRound(RoundStatements& insert, std::int32_t numconcours, const DrawnRound& round,
                const std::vector<int>& apparies, const DrawStatus& status)
{
    status(QString::fromUtf8(status::roundComposed));
    for (const EvolutionRow& row : evolutionRows(round))
        insert.evolution.run({numconcours, row.tour, row.equipe, row.joueur, row.terrain});
    status(QString::fromUtf8(status::roundGames));
    for (const ScoresRow& row : scoresRows(round))
        insert.scores.run({numconcours, row.tour, row.equipe_1, row.equipe_2});
    for (const ByeRow& row : byeRows(round, apparies))
        insert.byes.run({numconcours, row.tour, row.exempt, row.aparie});
}

}  // namespace

void writeDraw(db::Database& db, std::int32_t numconcours, const TournamentEntries& entries, const DrawPlan& plan,
               const DrawStatus& status)
{
    // Opened before the delete, so a failure at any later step also undoes the deletion; only
    // commit keeps the changes.
    auto transaction = db.BeginTrans();
    common::deleteDraw(db, numconcours);
    giveCodes(db, numconcours, entries, plan);
    status(QString::fromUtf8(status::codesGiven));
    RoundStatements insert{
        db.Prepare(Sql("insert into Evolution (concours, tour, equipe, joueur, pp, pc, terrain)"
                       " values (?, ?, ?, ?, 0, 0, ?)")),
        db.Prepare(Sql("insert into scores (concours, tour, equipe_1, equipe_2) values (?, ?, ?, ?)")),
        db.Prepare(Sql("insert into tabexempts (concours, tour, exempt, \"aparié\") values (?, ?, ?, ?)"))};
    for (const DrawnRound& round : plan.rounds)
        writeRound(insert, numconcours, round, plan.apparies, status);
    // Set last inside the transaction, so the finished state commits together with the rows.
    common::setTournamentProgress(db, numconcours, common::tiragetermine);
    transaction.commit();
}

}  // namespace qv::draws
