#pragma once
// What the two lists of the entry window read: the known players not entered in a tournament,
// and the entries of a tournament with their players; and the deletion of a known player.

#include "platform/db/Database.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace qv::tournaments {

struct KnownPlayer {
    std::int32_t codeJ = 0;
    QString nom;  // Null texts read as empty
    QString prenom;
    QString licence;
    QString societe;
    bool tireur = false;
};

// Every player with no entry in the tournament, once, by name, first name and number; the
// anonymous players are the caller's to leave out.
std::vector<KnownPlayer> playersNotEnteredIn(db::Database& db, std::int32_t concours);

std::optional<KnownPlayer> knownPlayer(db::Database& db, std::int32_t codeJ);

// The tournaments a player is entered in, ascending.
std::vector<std::int32_t> tournamentsOfPlayer(db::Database& db, std::int32_t codeJ);

// The player and all his entries, in every tournament, together.
void deletePlayerWithEntries(db::Database& db, std::int32_t codeJ);

struct ListedEntry {
    std::int16_t numengag = 0;
    bool tireur = false;
    QString nom;
    QString licence;
    QString societe;
};

// The entries of a tournament that have a player, by entry number.
std::vector<ListedEntry> entriesWithPlayers(db::Database& db, std::int32_t concours);

}  // namespace qv::tournaments
