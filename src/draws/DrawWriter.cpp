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
    std::unordered_map<std::int64_t, int> codeOf;
    for (std::size_t i = 0; i < entries.codeeng.size(); ++i)
        codeOf.emplace(entries.codeeng[i], plan.codtirage.at(i));
    // An entry the plan does not know (none, as counted just before) is left without a code.
    auto rs = db.OpenDynaset(Sql("select codeeng, codtirage from Engages where concours=") << numconcours);
    for (; !rs.EOF(); rs.MoveNext()) {
        const auto found = codeOf.find(rs["codeeng"].toLong());
        rs.Edit();
        rs["codtirage"] = found == codeOf.end() ? 0 : found->second;
        rs.Update();
    }
}

void writeRound(db::Recordset& evolution, db::Recordset& scores, db::Recordset& byes, std::int32_t numconcours,
                const DrawnRound& round, const std::vector<int>& apparies, const DrawStatus& status)
{
    status(QString::fromUtf8(status::roundComposed));
    for (const EvolutionRow& row : evolutionRows(round)) {
        evolution.AddNew();
        evolution["concours"] = numconcours;
        evolution["tour"] = row.tour;
        evolution["equipe"] = row.equipe;
        evolution["joueur"] = row.joueur;
        evolution["pp"] = 0;
        evolution["pc"] = 0;
        evolution["terrain"] = row.terrain;
        evolution.Update();
    }
    status(QString::fromUtf8(status::roundGames));
    for (const ScoresRow& row : scoresRows(round)) {
        scores.AddNew();
        scores["concours"] = numconcours;
        scores["tour"] = row.tour;
        scores["equipe_1"] = row.equipe_1;
        scores["equipe_2"] = row.equipe_2;
        scores.Update();
    }
    for (const ByeRow& row : byeRows(round, apparies)) {
        byes.AddNew();
        byes["concours"] = numconcours;
        byes["tour"] = row.tour;
        byes["exempt"] = row.exempt;
        byes["aparié"] = row.aparie;
        byes.Update();
    }
}

}  // namespace

void writeDraw(db::Database& db, std::int32_t numconcours, const TournamentEntries& entries, const DrawPlan& plan,
               const DrawStatus& status)
{
    auto transaction = db.BeginTrans();
    common::deleteDraw(db, numconcours);
    giveCodes(db, numconcours, entries, plan);
    status(QString::fromUtf8(status::codesGiven));
    auto evolution = db.OpenTable("Evolution");
    auto scores = db.OpenTable("scores");
    auto byes = db.OpenTable("tabexempts");
    for (const DrawnRound& round : plan.rounds)
        writeRound(evolution, scores, byes, numconcours, round, plan.apparies, status);
    common::setTournamentProgress(db, numconcours, common::tiragetermine);
    transaction.commit();
}

}  // namespace qv::draws
