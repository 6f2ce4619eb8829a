#pragma once
// Reads of the result windows and lists, as bound snapshots of the current connection.
// Draw codes and the team numbers of a round are above 0: an entry registered after the
// draw keeps code 0 and names no team.

#include "platform/db/Database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace qv::results {

// Games of the round still without a result; a bye (no second team) never counts.
int missingResultCount(db::Database& db, std::int32_t concours, std::int32_t tour);

std::optional<std::int32_t> highestTournament(db::Database& db);          // nullopt: no tournament
QList<std::int32_t> tournamentNumbers(db::Database& db);                  // in the order they were added
std::int16_t highestRoundDrawn(db::Database& db, std::int32_t concours);  // 0: none

// A game of a round as stored; equipe2 0 is a bye.
struct StoredGame {
    std::int32_t equipe1 = 0;
    std::int32_t equipe2 = 0;
    std::optional<std::int16_t> score1;  // no result while it is empty
    std::optional<std::int16_t> score2;
};

std::optional<StoredGame> gameWithFirstTeam(db::Database& db, std::int32_t concours, std::int32_t tour,
                                            std::int32_t team);
std::optional<StoredGame> gameWithSecondTeam(db::Database& db, std::int32_t concours, std::int32_t tour,
                                             std::int32_t team);

// In ascending first team: the games without a result, byes included (the lists leave them
// out), and the games with a result together with the byes.
QList<StoredGame> gamesWithoutResult(db::Database& db, std::int32_t concours, std::int32_t tour);
QList<StoredGame> gamesRecordedOrByes(db::Database& db, std::int32_t concours, std::int32_t tour);

// The two scores of the round's game whose first team is `team`, and nothing else.
void writeScores(db::Database& db, std::int32_t concours, std::int32_t tour, std::int32_t team, std::int16_t score1,
                 std::int16_t score2);

// The entry's draw code as stored (0 or less: registered after the draw); nullopt: no entry.
std::optional<std::int32_t> drawCodeOfEntry(db::Database& db, std::int32_t concours, std::int32_t numengag);
std::optional<std::int32_t> entryOfDrawCode(db::Database& db, std::int32_t concours, std::int32_t codtirage);
// The team a player's draw code plays in, in that round (nullopt: the player sits out).
std::optional<std::int32_t> teamOfPlayer(db::Database& db, std::int32_t concours, std::int32_t tour,
                                         std::int32_t codtirage);
// The entry number of each formed team (one entry per team) of a round, through its player's
// row, in one read; a team whose entry was deleted since the draw is not there.
QHash<std::int32_t, std::int32_t> entriesOfTeams(db::Database& db, std::int32_t concours, std::int32_t tour);

// The members of a team in a round, by entry number; a draw code of 0 or less is no player.
struct TeamMember {
    std::int32_t numengag = 0;
    QString nom;
    QString prenom;  // empty when not given
    bool tireur = false;
};
QList<TeamMember> teamMembers(db::Database& db, std::int32_t concours, std::int32_t tour, std::int32_t team);

}  // namespace qv::results
