#pragma once
// The players and entries the entry window reads.

#include "platform/db/Database.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace qv::tournaments {

struct Entry {
    std::int32_t codeeng = 0;
    std::int16_t numengag = 0;
    std::int32_t codjoueur = 0;
    bool tireur = false;
};

struct Player {
    QString nom;
    QString licence;
    QString societe;
};

// The entries of a tournament (number and role), by entry number.
std::vector<Entry> tournamentEntries(db::Database& db, std::int32_t concours);
std::optional<Entry> findEntry(db::Database& db, std::int32_t concours, double numengag);
std::optional<std::int16_t> highestEntryNumber(db::Database& db, std::int32_t concours);
std::optional<Player> findPlayerByCode(db::Database& db, std::int32_t codeJ);

}  // namespace qv::tournaments
