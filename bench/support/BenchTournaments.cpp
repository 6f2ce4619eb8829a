#include "BenchTournaments.h"

#include <QDate>

namespace qv::bench {

std::int32_t addBenchTournament(db::Database& db, const BenchStyle& style, int entries, std::int16_t nbparties)
{
    const int games = entries / style.nbparequipe / 2;
    auto transaction = db.BeginTrans();
    auto concours = db.OpenTable("Concours");
    concours.AddNew();
    const auto number = static_cast<std::int32_t>(concours["concours"].toLong());
    concours["date"] = QDate(2025, 5, 1);
    concours["lieu"] = QStringLiteral("Banc d'essai");
    concours["type"] = QString::fromUtf8(style.type);
    concours["nbparties"] = nbparties;
    concours["nbterrains"] = std::max(1, games - games / 4);
    concours["tirage"] = style.tirage;
    concours.Update();

    auto joueurs = db.OpenTable("Joueurs");
    auto engages = db.OpenTable("Engages");
    for (int n = 1; n <= entries; ++n) {
        const bool tireur = style.tirage != 0 && n % 4 == 1;
        joueurs.AddNew();
        const auto codeJ = joueurs["codeJ"].toLong();
        joueurs["Nom"] = QStringLiteral("Essai %1-%2").arg(number).arg(n);
        joueurs["tireur"] = tireur;
        joueurs.Update();
        engages.AddNew();
        engages["concours"] = number;
        engages["numengag"] = n;
        engages["codjoueur"] = static_cast<long long>(codeJ);
        engages["tireur"] = tireur;
        engages.Update();
    }
    transaction.commit();
    return number;
}

int pitchesOf(db::Database& db, std::int32_t concours)
{
    return db.OpenSnapshot(db::Sql("select nbterrains from Concours where concours=") << concours)["nbterrains"]
        .toInt();
}

test::DrawSettings drawSettingsOf(const BenchStyle& style, std::int16_t rounds, int nbterrains, draws::ByesOption byes)
{
    return {style.tirage, style.nbparequipe, rounds, nbterrains, style.tourcompl, byes};
}

}  // namespace qv::bench
