#include "results/RankingGames.h"

#include "common/TournamentCodes.h"

namespace qv::results {

using db::Sql;

namespace {

// Rows of: draw code, entry number, Nom, Prenom, own score, opponent's score.
void addGames(db::Recordset rs, std::vector<GameSeen>& games)
{
    for (; !rs.EOF(); rs.MoveNext()) {
        // Draw code 0: an entry registered after the draw, which a stored bye's row of team 0
        // would otherwise join to the second side of the bye.
        if (rs[0].toLong() <= 0)
            continue;
        GameSeen game;
        game.joueur = static_cast<std::int32_t>(rs[0].toLong());
        game.numengag = static_cast<std::int32_t>(rs[1].toLong());
        game.nom = rs[2].toText();
        game.prenom = rs[3].optText().value_or(QString());
        game.own = rs[4].optLong();
        game.opponent = rs[5].optLong();
        games.push_back(std::move(game));
    }
}

}  // namespace

// Each side in a statement of its own, its joins in the order of their indexes (a cross join
// keeps that order, and no other condition on the joined tables lures the engine off it). A
// bye (team 2 is 0) has side 1 only.
std::vector<GameSeen> readRankingGames(db::Database& db, std::int32_t numconcours)
{
    std::vector<GameSeen> games;
    addGames(db.OpenSnapshot(
                 Sql("select Evolution.joueur, Engages.numengag, Joueurs.Nom, Joueurs.Prenom, scores.score_1,"
                     " scores.score_2 from scores cross join Evolution cross join Engages cross join Joueurs"
                     " where Evolution.concours = scores.concours and Evolution.tour = scores.tour"
                     " and Evolution.equipe = scores.equipe_1 and Engages.concours = scores.concours"
                     " and Engages.codtirage = Evolution.joueur and Joueurs.codeJ = Engages.codjoueur"
                     " and scores.concours = ")
                 << numconcours),
             games);
    addGames(db.OpenSnapshot(
                 Sql("select Evolution.joueur, Engages.numengag, Joueurs.Nom, Joueurs.Prenom, scores.score_2,"
                     " scores.score_1 from scores cross join Evolution cross join Engages cross join Joueurs"
                     " where Evolution.concours = scores.concours and Evolution.tour = scores.tour"
                     " and Evolution.equipe = scores.equipe_2 and Engages.concours = scores.concours"
                     " and Engages.codtirage = Evolution.joueur and Joueurs.codeJ = Engages.codjoueur"
                     " and scores.concours = ")
                 << numconcours),
             games);
    return games;
}

bool readModeparties(db::Database& db, std::int32_t numconcours)
{
    auto rs = db.OpenSnapshot(Sql("select resultats_13 from Concours where concours = ") << numconcours);
    return !rs.EOF() && rs[0].toLong() != common::modepoints;
}

}  // namespace qv::results
