#pragma once
// The players and entries the entry window reads and writes. A player is found again by his
// name, licence and club, letter case aside; a Null licence or club counts as empty.

#include "platform/db/Database.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace qv::tournaments {

// What the entry window's boxes hold for a save, ready to store: the name trimmed (or the
// entry number of an anonymous entry), apostrophes already replaced in the name and club.
struct EntryBoxes {
    QString name;
    QString licence;
    QString club;
    bool shooter = false;
};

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
int countShooters(db::Database& db, std::int32_t concours);
std::optional<Player> findPlayerByCode(db::Database& db, std::int32_t codeJ);

enum class EntrySaveOutcome {
    Added,
    Corrected,
    Duplicate,          // the player already has another entry in the tournament: nothing stored
    TournamentMissing,  // the tournament was deleted meanwhile: nothing stored
};

// Adds entry number `number` of the tournament, or corrects it when it exists, finding or
// creating its player; the player and the entry are written together or not at all.
EntrySaveOutcome saveEntry(db::Database& db, std::int32_t concours, double number, const EntryBoxes& boxes);

void deleteEntry(db::Database& db, std::int32_t codeeng);

}  // namespace qv::tournaments
