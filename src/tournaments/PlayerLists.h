#pragma once
// What the lists of the entry window read: the entries of a tournament with their players.

#include "platform/db/Database.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qv::tournaments {

struct ListedEntry {
    std::int16_t numengag = 0;
    bool tireur = false;
    QString nom;  // Null texts read as empty
    QString licence;
    QString societe;
};

// The entries of a tournament that have a player, by entry number.
std::vector<ListedEntry> entriesWithPlayers(db::Database& db, std::int32_t concours);

}  // namespace qv::tournaments
