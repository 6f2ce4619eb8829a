#pragma once
// Entries and players written straight into a test database.

#include "platform/db/Database.h"

namespace qv::printing::entriesfixture {

inline void addPlayer(db::Database& database, int codeJ, const QString& nom, const db::Value& prenom = QString())
{
    database.Execute("insert into Joueurs (codeJ, Nom, Prenom) values (?, ?, ?)", {codeJ, nom, prenom});
}

inline void addEntry(db::Database& database, int concours, int numengag, int codjoueur, bool tireur)
{
    database.Execute("insert into Engages (concours, numengag, codjoueur, tireur) values (?, ?, ?, ?)",
                     {concours, numengag, codjoueur, tireur});
}

// Tournament 1: entries 3 (MARTIN Paul, shooter), 1 (DUPONT, no first name), 2 (anonymous,
// shooter), 7 (its player is missing) and 1005 (ROUX); tournament 2: entry 4 (AUTRE).
inline void addTournamentOneEntries(db::Database& database)
{
    addPlayer(database, 1, QStringLiteral("DUPONT"), db::Value());
    addPlayer(database, 2, QStringLiteral("0002"));
    addPlayer(database, 3, QStringLiteral("MARTIN"), QStringLiteral("Paul"));
    addPlayer(database, 4, QStringLiteral("ROUX"));
    addPlayer(database, 5, QStringLiteral("AUTRE"));
    addEntry(database, 1, 3, 3, true);
    addEntry(database, 1, 1, 1, false);
    addEntry(database, 1, 2, 2, true);
    addEntry(database, 1, 7, 999, false);
    addEntry(database, 1, 1005, 4, false);
    addEntry(database, 2, 4, 5, false);
}

}  // namespace qv::printing::entriesfixture
