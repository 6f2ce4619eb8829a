/*
 * Fills a TableOfGames with three queries on one tournament number. Drawn players come from
 * Evolution joined to Engages and Joueurs, games from scores, and byes from tabexempts joined the
 * same way. The SQL sets the listing order. Players are sorted by round, pitch, team, shooters
 * first, then row order. Byes are sorted by round then row order. Games come unordered, since the
 * table sorts them itself.
 */
#include "TableOfGamesRows.h"

#include "common/helpers/AnonymousPlayer.h"

namespace qv::draws {

using db::Sql;

namespace {

std::vector<TablePlayer> readPlayers(db::Database& db, std::int32_t numconcours)
{
    // An Evolution row without its entry is left out; an entry without its player is an error
    // (its Nom reads Null).
    auto rs = db.OpenSnapshot(
        Sql("select Evolution.tour as tour, Evolution.terrain as terrain, Evolution.equipe as equipe, "
            "Engages.numengag as numengag, Engages.tireur as tireur, Joueurs.Nom as nom, Joueurs.Prenom as prenom "
            "from (Evolution inner join Engages on Engages.concours = Evolution.concours "
            "and Engages.codtirage = Evolution.joueur) "
            "left join Joueurs on Joueurs.codeJ = Engages.codjoueur "
            "where Evolution.concours=")
        << numconcours
        << " order by Evolution.tour, Evolution.terrain, Evolution.equipe, Engages.tireur desc, Evolution.rowid");
    std::vector<TablePlayer> players;
    for (; !rs.EOF(); rs.MoveNext()) {
        TablePlayer player;
        player.tour = rs["tour"].toInt();
        player.terrain = rs["terrain"].toInt();
        player.equipe = rs["equipe"].toInt();
        player.numengag = rs["numengag"].toInt();
        player.tireur = rs["tireur"].toBool();
        const QString nom = rs["nom"].toText();
        player.nom = nom;
        // A missing first name reads as empty.
        player.prenom = rs["prenom"].optText().value_or(QString());
        // Anonymity is judged on the surname alone.
        player.anonymous = common::isAnonymousPlayerName(nom);
        players.push_back(std::move(player));
    }
    return players;
}

std::vector<TableGame> readGames(db::Database& db, std::int32_t numconcours)
{
    // No order is needed: gamesOf filters by round and sorts the games.
    auto rs = db.OpenSnapshot(Sql("select tour, equipe_1, equipe_2 from scores where concours=") << numconcours);
    std::vector<TableGame> games;
    for (; !rs.EOF(); rs.MoveNext())
        games.push_back({rs["tour"].toInt(), rs["equipe_1"].toInt(), rs["equipe_2"].toInt()});
    return games;
}

std::vector<TableBye> readByes(db::Database& db, std::int32_t numconcours)
{
    // A bye whose entry is gone gets no line; an entry without its player shows by number alone.
    auto rs = db.OpenSnapshot(Sql("select tabexempts.tour as tour, Engages.numengag as numengag, Joueurs.Nom as nom "
                                  "from (tabexempts inner join Engages on Engages.concours = tabexempts.concours "
                                  "and Engages.codtirage = tabexempts.exempt) "
                                  "left join Joueurs on Joueurs.codeJ = Engages.codjoueur "
                                  "where tabexempts.concours=")
                              << numconcours << " order by tabexempts.tour, tabexempts.rowid");
    std::vector<TableBye> byes;
    for (; !rs.EOF(); rs.MoveNext()) {
        TableBye bye;
        bye.tour = rs["tour"].toInt();
        bye.numengag = rs["numengag"].toInt();
        const auto nom = rs["nom"].optText();
        bye.nom = nom.value_or(QString());
        // A bye without its player row counts as anonymous, so only its number shows.
        bye.anonymous = !nom || common::isAnonymousPlayerName(*nom);
        byes.push_back(std::move(bye));
    }
    return byes;
}

}  // namespace

// nbterrains and nbparequipe pass through unchanged; they choose the pitch lines and team headers.
TableOfGames readTableOfGames(db::Database& db, std::int32_t numconcours, int nbterrains, int nbparequipe)
{
    TableOfGames table;
    table.nbterrains = nbterrains;
    table.nbparequipe = nbparequipe;
    table.players = readPlayers(db, numconcours);
    table.games = readGames(db, numconcours);
    table.byes = readByes(db, numconcours);
    return table;
}

}  // namespace qv::draws
