#include "TournamentTest.h"

#include "tournaments/ListState.h"
#include "tournaments/TournamentWindows.h"

namespace qv::tournaments {

void TournamentTest::SetUp()
{
    ConnectedWindowTest::SetUp();
    resetListState();
    registerTournamentWindows();
}

std::int32_t TournamentTest::addTournament(std::int16_t tirage, const QString& type, std::int16_t avancement,
                                           QDate date)
{
    auto table = bdd().OpenTable("Concours");
    table.AddNew();
    const std::int32_t number = table["concours"].toInt();
    table["date"] = date;
    table["lieu"] = QStringLiteral("Lieu %1").arg(number);
    table["organisateur"] = QStringLiteral("Club");
    table["type"] = type;
    table["nbparties"] = 4;
    table["nbterrains"] = 0;
    table["resultats_13"] = 1;
    table["tour_complementaire"] = 1;
    table["tirage"] = int(tirage);
    table["avancement"] = int(avancement);
    table.Update();
    return number;
}

std::int32_t TournamentTest::addPlayer(const QString& nom, const QString& licence, const QString& societe, bool tireur)
{
    auto table = bdd().OpenTable("Joueurs");
    table.AddNew();
    const std::int32_t codeJ = table["codeJ"].toInt();
    table["Nom"] = nom;
    table["licence"] = licence;
    table["societe"] = societe;
    table["tireur"] = tireur;
    table.Update();
    return codeJ;
}

void TournamentTest::addEntry(std::int32_t concours, int numengag, std::int32_t codeJ, bool tireur)
{
    auto table = bdd().OpenTable("Engages");
    table.AddNew();
    table["concours"] = concours;
    table["numengag"] = numengag;
    table["codjoueur"] = codeJ;
    table["tireur"] = tireur;
    table.Update();
}

void TournamentTest::addDrawRows(std::int32_t concours)
{
    bdd().Execute(db::Sql("insert into Evolution (concours, tour, equipe, joueur, terrain) values (")
                  << concours << ", 1, 1, 1, 1)");
    bdd().Execute(db::Sql("insert into scores (concours, tour, equipe_1, equipe_2) values (")
                  << concours << ", 1, 1, 3)");
    bdd().Execute(db::Sql("insert into tabexempts (concours, tour, exempt) values (") << concours << ", 1, 5)");
}

QStringList TournamentTest::gridColumn(const ui::FlexGrid& grid, int col)
{
    QStringList cells;
    for (int r = 1; r < grid.Rows(); ++r)
        cells << grid.TextMatrix(r, col);
    return cells;
}

int TournamentTest::count(const db::Sql& sql)
{
    auto rows = bdd().OpenSnapshot(sql);
    return rows[0].toInt();
}

}  // namespace qv::tournaments
