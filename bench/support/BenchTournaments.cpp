#include "BenchTournaments.h"

#include "draws/DrawWriter.h"
#include "draws/StoredDrawTables.h"
#include "draws/SuperSchedulesReader.h"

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

draws::DrawInput drawInputOf(db::Database& db, const draws::TournamentEntries& read, const BenchStyle& style,
                             std::int16_t rounds, int nbterrains, draws::ByesOption byes)
{
    draws::DrawInput input;
    input.gererompus = byes;
    input.entries = read.entries;
    input.nbparequipe = style.nbparequipe;
    input.tirage = static_cast<draws::DrawStyle>(style.tirage);
    input.nbparties = rounds;
    input.nbterrains = nbterrains;
    input.tourcompl = style.tourcompl;
    const draws::DrawSizes sizes = draws::drawSizes(input);
    if (isStoredDraw(style))
        input.storedRows = draws::readStoredRows(db, style.nbparequipe, sizes.nbj);
    if (input.tirage == draws::DrawStyle::tiragesuper)
        input.superSchedules = draws::readSuperSchedules(db, sizes.nbparequipe, sizes.nbrencontres, rounds).rounds;
    return input;
}

bool drawBenchTournament(db::Database& db, const BenchStyle& style, std::int32_t concours, std::int16_t rounds)
{
    const int nbterrains = pitchesOf(db, concours);
    const draws::TournamentEntries read = draws::readTournamentEntries(db, concours);
    const draws::DrawPlan plan =
        draws::planDraw(drawInputOf(db, read, style, rounds, nbterrains), draws::systemRandomSource());
    if (!plan.verdict.ok())
        return false;
    draws::writeDraw(db, concours, read, plan, [](const QString&) {});
    return true;
}

}  // namespace qv::bench
