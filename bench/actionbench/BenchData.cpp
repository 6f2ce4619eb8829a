#include "BenchData.h"

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string_view>

namespace qv::bench {

namespace {

const BenchStyle& styleNamed(std::string_view name)
{
    for (const BenchStyle& style : benchStyles)
        if (name == style.name)
            return style;
    throw std::logic_error("no bench style of that name");
}

void scoreAllButLastRound(db::Database& db, std::int32_t concours)
{
    db.Execute(db::Sql("update scores set score_1=13, score_2=(tour*7+equipe_1)%13"
                       " where concours=? and tour<? and equipe_2>0"),
               {concours, benchRounds});
    db.Execute(db::Sql("update Concours set resultats_13=1 where concours=?"), {concours});
}

}  // namespace

std::vector<BenchCase> addDrawnTournaments(db::Database& db, const std::vector<int>& sizes)
{
    std::vector<BenchCase> cases;
    for (const char* name : {"doublettes", "equipes", "super-2"}) {
        const BenchStyle& style = styleNamed(name);
        for (const int entries : sizes) {
            const std::int32_t concours = addBenchTournament(db, style, entries, benchRounds);
            if (!drawBenchTournament(db, style, concours, benchRounds))
                throw std::runtime_error("the engine refuses a bench tournament");
            scoreAllButLastRound(db, concours);
            cases.push_back({&style, entries, concours});
        }
    }
    return cases;
}

int knownPlayers(db::Database& db)
{
    return db.OpenSnapshot(db::Sql("select count(*) as n from Joueurs"))["n"].toInt();
}

void addKnownPlayers(db::Database& db, int total)
{
    static const QStringList surnames = {
        QStringLiteral("Martin"),   QStringLiteral("Bernard"), QStringLiteral("Dubois"),  QStringLiteral("Thomas"),
        QStringLiteral("Robert"),   QStringLiteral("Richard"), QStringLiteral("Petit"),   QStringLiteral("Durand"),
        QStringLiteral("Leroy"),    QStringLiteral("Moreau"),  QStringLiteral("Simon"),   QStringLiteral("Laurent"),
        QStringLiteral("Lefebvre"), QStringLiteral("Michel"),  QStringLiteral("Garcia"),  QStringLiteral("David"),
        QStringLiteral("Bertrand"), QStringLiteral("Roux"),    QStringLiteral("Vincent"), QStringLiteral("Fournier"),
        QStringLiteral("Morel"),    QStringLiteral("Girard"),  QStringLiteral("André"),   QStringLiteral("Lefèvre"),
        QStringLiteral("Mercier"),  QStringLiteral("Dupont"),  QStringLiteral("Lambert"), QStringLiteral("Bonnet"),
        QStringLiteral("François"), QStringLiteral("Martinez")};
    auto transaction = db.BeginTrans();
    auto joueurs = db.OpenTable(QStringLiteral("Joueurs"));
    for (int n = knownPlayers(db); n < total; ++n) {
        joueurs.AddNew();
        joueurs["Nom"] = QStringLiteral("%1 %2").arg(surnames[n % surnames.size()]).arg(n);
        joueurs["licence"] = QString::number(10000000 + n);
        joueurs["societe"] = QStringLiteral("Club %1").arg(n % 200);
        joueurs["tireur"] = n % 3 == 0;
        joueurs.Update();
    }
    transaction.commit();
}

}  // namespace qv::bench
