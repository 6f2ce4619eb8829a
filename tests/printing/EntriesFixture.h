#pragma once
// Entries and players written straight into a test database.

#include "support/rows/TournamentRows.h"

namespace qv::printing::entriesfixture {

// Tournament 1: entries 3 (MARTIN Paul, shooter), 1 (DUPONT, no first name), 2 (anonymous,
// shooter), 7 (its player is missing) and 1005 (ROUX); tournament 2: entry 4 (AUTRE).
inline void addTournamentOneEntries(db::Database& database)
{
    const auto player = [&](const char* nom, const db::Value& prenom) {
        return test::addPlayer(database, {.nom = QString::fromUtf8(nom), .prenom = prenom});
    };
    const std::int32_t dupont = player("DUPONT", db::Value());
    const std::int32_t anonymous = player("0002", QString());
    const std::int32_t martin = player("MARTIN", QStringLiteral("Paul"));
    const std::int32_t roux = player("ROUX", QString());
    const std::int32_t autre = player("AUTRE", QString());
    test::addEntry(database, {1, 3, martin, true});
    test::addEntry(database, {1, 1, dupont, false});
    test::addEntry(database, {1, 2, anonymous, true});
    test::addEntry(database, {1, 7, 999, false});
    test::addEntry(database, {1, 1005, roux, false});
    test::addEntry(database, {2, 4, autre, false});
}

}  // namespace qv::printing::entriesfixture
