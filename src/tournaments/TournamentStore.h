#pragma once
// The Concours rows the tournament window writes, and the deletion of a tournament with
// everything that hangs on it. Each change is one transaction.

#include "common/TournamentRow.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace qv::tournaments {

// Every column the tournament window fills (all but the number and the progress).
struct TournamentFields {
    QDate date;
    QString lieu;
    QString organisateur;
    QString type;
    std::int16_t nbparties = 0;
    std::int16_t nbterrains = 0;
    std::int16_t resultats13 = 1;
    std::int16_t tourComplementaire = 1;
    std::int16_t tirage = 0;
};

std::vector<std::int32_t> tournamentNumbers(db::Database& db);  // ascending

// The row of a tournament, or nullopt when there is no such tournament.
std::optional<TournamentFields> readTournament(db::Database& db, std::int32_t number);

using common::tournamentProgress;

// Stores a new row and gives the number the database assigned.
std::int32_t createTournament(db::Database& db, const TournamentFields& fields);

// Rewrites the row; with dropDraw its draw, scores and byes go and its progress is 0 again.
void rewriteTournament(db::Database& db, std::int32_t number, const TournamentFields& fields, bool dropDraw);

// The tournament, its draw, byes, scores and entries, and the anonymous players nobody uses any more.
void deleteTournament(db::Database& db, std::int32_t number);

}  // namespace qv::tournaments
