/*
 * Writes a bench tournament and its entries through the test row helpers inside one transaction.
 * It reads the pitch count back from Concours and packs a style's fields into the settings the
 * draw engine takes.
 */
#include "BenchTournaments.h"

#include "support/rows/TournamentRows.h"

#include <QDate>
#include <algorithm>
#include <vector>

namespace qv::bench {

std::int32_t addBenchTournament(db::Database& db, const BenchStyle& style, int entries, std::int16_t nbparties)
{
    // Games per round, divided left to right. Example: 41 doublette entries give 41/2 = 20 teams
    // and 20/2 = 10 games, so nbterrains is max(1, 10 - 10/4) = 8 and two games have no pitch.
    const int games = entries / style.nbparequipe / 2;
    auto transaction = db.BeginTrans();
    const std::int32_t number =
        test::addTournament(db, {.date = QDate(2025, 5, 1),
                                 .lieu = QStringLiteral("Banc d'essai"),
                                 .organisateur = QString(),
                                 .type = QString::fromUtf8(style.type),
                                 .nbparties = nbparties,
                                 .nbterrains = static_cast<std::int16_t>(std::max(1, games - games / 4)),
                                 .resultats13 = 0,
                                 .tirage = style.tirage});
    std::vector<test::EntrySpec> players;
    for (int n = 1; n <= entries; ++n)
        players.push_back(
            {.tireur = style.tirage != 0 && n % 4 == 1, .nom = QStringLiteral("Essai %1-%2").arg(number).arg(n)});
    test::addEntries(db, number, players);
    transaction.commit();
    return number;
}

int pitchesOf(db::Database& db, std::int32_t concours)
{
    // Reads the stored value, which is at least 1 for a tournament made by addBenchTournament.
    return db.OpenSnapshot(db::Sql("select nbterrains from Concours where concours=") << concours)["nbterrains"]
        .toInt();
}

test::DrawSettings drawSettingsOf(const BenchStyle& style, std::int16_t rounds, int nbterrains, draws::ByesOption byes)
{
    return {style.tirage, style.nbparequipe, rounds, nbterrains, style.tourcompl, byes};
}

}  // namespace qv::bench
