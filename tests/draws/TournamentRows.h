#pragma once
// Rows of a tournament written straight into a test database: the tournament, its players and
// entries, and a look at the draw rows it holds.

#include "platform/db/Database.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qv::test {

struct TournamentSettings {
    std::int16_t tirage = 1;  // tiragemelee
    QString type = QStringLiteral("1 - Doublette");
    std::int16_t nbparties = 4;
    std::int16_t nbterrains = 0;
    std::int16_t tourComplementaire = 0;
    std::int16_t avancement = 0;
    std::int16_t resultats13 = 1;  // 1: games won at 13 points
};

std::int32_t addTournament(db::Database& db, const TournamentSettings& settings);

// Entries numbered from `first` on, each with a player of its own named "Joueur n", or with
// an anonymous player (Nom is the entry number) when `anonymous` holds.
struct EntrySpec {
    bool tireur = false;
    bool anonymous = false;
    QString nom;  // empty: "Joueur n"
};
void addEntries(db::Database& db, std::int32_t concours, const std::vector<EntrySpec>& entries, int first = 1);
void addEntries(db::Database& db, std::int32_t concours, int count, int first = 1);

// Named players entered in no tournament (names spread over common surnames, licences, clubs).
void addKnownPlayers(db::Database& db, int count);

struct DrawRowCounts {
    int evolution = 0;
    int scores = 0;
    int tabexempts = 0;
    int codesGiven = 0;  // entries with a draw code other than 0
    std::int16_t avancement = 0;
    bool operator==(const DrawRowCounts&) const = default;
};
DrawRowCounts drawRowCounts(db::Database& db, std::int32_t concours);

// Every row of the tournament's draw tables and codes, as text: to compare before and after.
QString drawDump(db::Database& db, std::int32_t concours);

}  // namespace qv::test
