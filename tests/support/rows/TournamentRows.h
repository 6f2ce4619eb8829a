#pragma once
// Rows of tournaments, players and entries written straight into a database, for the tests and
// the benches: a tournament with its settings, entries each with a player of its own (a formed
// team's player is the team), and known players entered in no tournament.

#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace qv::test {

// A Concours row: unless told otherwise, a doublette mêlée of 4 rounds won at 13 points.
struct TournamentSettings {
    QDate date{2024, 6, 15};
    QString lieu = QStringLiteral("Sète");
    QString organisateur = QStringLiteral("La Boule Bleue");
    QString type = QStringLiteral("1 - Doublette");
    std::int16_t nbparties = 4;
    std::int16_t nbterrains = 0;
    std::int16_t resultats13 = 1;  // 1: games won at 13 points
    std::int16_t tourComplementaire = 0;
    std::int16_t tirage = 1;  // tiragemelee
    std::int16_t avancement = 0;
};

// A tournament of formed teams (tirageequipes) of that discipline.
TournamentSettings formedTeams(const QString& type = QStringLiteral("3 - Tête à tête"));

std::int32_t addTournament(db::Database& db, const TournamentSettings& settings);  // its number

struct PlayerRow {
    QString nom{};
    QString licence{};
    QString societe{};
    bool tireur = false;
    db::Value prenom{};  // Null unless given
};
std::int32_t addPlayer(db::Database& db, const PlayerRow& player);  // its codeJ

struct EntryRow {
    std::int32_t concours = 0;
    int numengag = 0;
    std::int32_t codjoueur = 0;
    bool tireur = false;
    std::int32_t codtirage = 0;
};
void addEntry(db::Database& db, const EntryRow& entry);

// Entries numbered from `first` on, each with a player of its own named "Joueur n", or `nom`,
// or an anonymous player (Nom is the entry number) when `anonymous` holds.
struct EntrySpec {
    bool tireur = false;
    bool anonymous = false;
    QString nom{};  // empty: "Joueur n"
    std::int32_t codtirage = 0;  // 0: not drawn yet
};
void addEntries(db::Database& db, std::int32_t concours, const std::vector<EntrySpec>& entries, int first = 1);
void addEntries(db::Database& db, std::int32_t concours, int count, int first = 1);

// Named players entered in no tournament (names spread over common surnames, licences, clubs).
void addKnownPlayers(db::Database& db, int count);

}  // namespace qv::test
