#include "results/RankingGames.h"

#include "common/TournamentCodes.h"

#include <unordered_map>

namespace qv::results {

using db::Sql;

namespace {

struct EntryName {
    std::int32_t numengag = 0;
    QString nom;
    QString prenom;
};

// The tournament's entries that have a draw code, by draw code (an entry registered after the
// draw has none), with their players' names.
std::unordered_map<std::int32_t, EntryName> drawnEntries(db::Database& db, std::int32_t numconcours)
{
    std::unordered_map<std::int32_t, EntryName> entries;
    auto rs = db.OpenSnapshot(Sql("select Engages.codtirage, Engages.numengag, Joueurs.Nom, Joueurs.Prenom"
                                  " from Engages cross join Joueurs"
                                  " where Joueurs.codeJ = Engages.codjoueur and Engages.concours = ")
                              << numconcours);
    for (; !rs.EOF(); rs.MoveNext()) {
        const auto code = static_cast<std::int32_t>(rs[0].toLong());
        if (code > 0)
            entries.try_emplace(code, EntryName{static_cast<std::int32_t>(rs[1].toLong()), rs[2].toText(),
                                                rs[3].optText().value_or(QString())});
    }
    return entries;
}

// Rows of: draw code, own score, opponent's score. A code that names no entry (the entry was
// deleted, or a stored bye's row of team 0) counts for nobody.
void addGames(db::Recordset rs, const std::unordered_map<std::int32_t, EntryName>& entries,
              std::vector<GameSeen>& games)
{
    for (; !rs.EOF(); rs.MoveNext()) {
        const auto code = static_cast<std::int32_t>(rs[0].toLong());
        const auto entry = entries.find(code);
        if (entry == entries.end())
            continue;
        games.push_back(
            {code, entry->second.numengag, entry->second.nom, entry->second.prenom, rs[1].optLong(), rs[2].optLong()});
    }
}

}  // namespace

// Each side in a statement of its own, its join in the order of its index (a cross join keeps
// that order). A bye (team 2 is 0) has side 1 only.
std::vector<GameSeen> readRankingGames(db::Database& db, std::int32_t numconcours)
{
    const auto entries = drawnEntries(db, numconcours);
    std::vector<GameSeen> games;
    addGames(db.OpenSnapshot(Sql("select Evolution.joueur, scores.score_1, scores.score_2"
                                 " from scores cross join Evolution"
                                 " where Evolution.concours = scores.concours and Evolution.tour = scores.tour"
                                 " and Evolution.equipe = scores.equipe_1 and scores.concours = ")
                             << numconcours),
             entries, games);
    addGames(db.OpenSnapshot(Sql("select Evolution.joueur, scores.score_2, scores.score_1"
                                 " from scores cross join Evolution"
                                 " where Evolution.concours = scores.concours and Evolution.tour = scores.tour"
                                 " and Evolution.equipe = scores.equipe_2 and scores.concours = ")
                             << numconcours),
             entries, games);
    return games;
}

bool readModeparties(db::Database& db, std::int32_t numconcours)
{
    auto rs = db.OpenSnapshot(Sql("select resultats_13 from Concours where concours = ") << numconcours);
    return !rs.EOF() && rs[0].toLong() != common::modepoints;
}

}  // namespace qv::results
