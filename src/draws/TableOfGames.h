#pragma once
// The lines of the table of games (the list `tableau` of `TabParties`), which the printed
// table reads back by their first non-blank character.

#include <QString>
#include <QStringList>
#include <vector>

namespace qv::draws {

// A drawn player of a round (`Evolution` with its entry and player).
struct TablePlayer {
    int tour = 0;
    int terrain = 0;
    int equipe = 0;
    int numengag = 0;
    QString nom;
    QString prenom;
    bool tireur = false;
    bool anonymous = false;  // shown by entry number alone
};

// A game as `scores` holds it.
struct TableGame {
    int tour = 0;
    int equipe_1 = 0;
    int equipe_2 = 0;
};

// A bye of a round (`tabexempts` with its entry), in the order to list.
struct TableBye {
    int tour = 0;
    int numengag = 0;
    QString nom;
    bool anonymous = false;
};

struct TableOfGames {
    int nbterrains = 0;                // 0: the pitches are not numbered
    int nbparequipe = 1;               // 1: formed teams, no team headers
    std::vector<TablePlayer> players;  // a team's players in the order to list, shooters moved first
    std::vector<TableGame> games;
    std::vector<TableBye> byes;
};

// Per round: its title, its byes, then its games by pitch and lower team number, the lower
// number on the left; a bye game (team 0) shows its team against the bye word. Empty, without
// the end marker, when no player is drawn.
QStringList tableOfGamesLines(const TableOfGames& table);

}  // namespace qv::draws
