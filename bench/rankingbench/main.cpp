// rankingbench: the ranking of a tournament of 1,024 entries over 10 rounds of recorded
// results, on a copy of an installed database. Prints the time from the result window's
// ranking button (valtir) to a filled, ranked grid, the time of one SQL aggregate over the
// same rows (games, wins and points per entry in one statement: the floor), and their
// ratio. Target: within 2 times.
//
//   rankingbench <melees.mde> [--entries 1024] [--rounds 10]
//
// The password is read from quirvane.conf beside the database.

#include "BenchClock.h"
#include "BenchProgramFolder.h"
#include "RankingFloor.h"
#include "common/Bdd.h"
#include "common/LoadTournament.h"
#include "common/Messages.h"
#include "common/ProgramFolder.h"
#include "common/TournamentContext.h"
#include "platform/db/Database.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Forms.h"
#include "results/Palmares.h"
#include "results/ResultWindow.h"
#include "results/ResultWindows.h"
#include "support/rows/TournamentRows.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

using namespace qv;
using db::Sql;

constexpr int runs = 15;  // each time is the best of this many: the machine is shared

using bench::millisecondsOf;

// Formed teams, every entry in one game of every round, every game scored.
std::int32_t addScoredTournament(db::Database& db, int entries, int rounds)
{
    auto transaction = db.BeginTrans();
    test::TournamentSettings settings = test::formedTeams();
    settings.date = QDate(2025, 5, 1);
    settings.lieu = QStringLiteral("Banc d'essai");
    settings.organisateur = QString();
    settings.nbparties = static_cast<std::int16_t>(rounds);
    settings.avancement = 3;
    const std::int32_t number = test::addTournament(db, settings);
    std::vector<test::EntrySpec> teams;
    for (int n = 1; n <= entries; ++n)
        teams.push_back({.nom = QStringLiteral("Essai %1").arg(n), .codtirage = n});
    test::addEntries(db, number, teams);
    for (int tour = 1; tour <= rounds; ++tour) {
        for (int k = 0; k < entries / 2; ++k) {
            const int one = 1 + (2 * k + tour) % entries;
            const int two = 1 + (2 * k + 1 + tour) % entries;
            for (int team : {one, two})
                db.Execute(Sql("insert into Evolution (concours, tour, equipe, joueur) values (?, ?, ?, ?)"),
                           {number, tour, team, team});
            db.Execute(Sql("insert into scores (concours, tour, equipe_1, equipe_2, score_1, score_2)"
                           " values (?, ?, ?, ?, ?, ?)"),
                       {number, tour, one, two, 13, (k * tour) % 13});
        }
    }
    transaction.commit();
    return number;
}

double floorMilliseconds(db::Database& db, std::int32_t concours, int& entries)
{
    QElapsedTimer clock;
    clock.start();
    entries = bench::aggregateRanking(db, concours);
    return millisecondsOf(clock);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString database;
    int entries = 1024, rounds = 10;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--entries") && i + 1 < args.size())
            entries = args[++i].toInt();
        else if (args[i] == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = args[++i].toInt();
        else if (database.isEmpty())
            database = args[i];
    }
    if (database.isEmpty() || entries < 2 || rounds < 1) {
        std::fprintf(stderr, "usage: rankingbench <melees.mde> [--entries 1024] [--rounds 10]\n");
        return 2;
    }
    try {
        const bench::BenchProgramFolder folder(database);
        common::ProgramFolder::set(folder.path());
        common::openBdd();
        common::chargelangue();
        results::registerResultWindows();
        db::Database& db = common::bdd();
        const std::int32_t concours = addScoredTournament(db, entries, rounds);
        common::chargeconcours(concours);
        // The result window open on the tournament, as the user has it before the click.
        ui::forms().Show(common::windowName(common::ResultWindow::EResultats_treize));
        auto& resultWindow = static_cast<results::ResultWindow&>(
            ui::forms().get(common::windowName(common::ResultWindow::EResultats_treize)));

        double button = 1e18, floor = 1e18;
        int ranked = 0, aggregated = 0;
        for (int run = 0; run < runs; ++run) {
            floor = std::min(floor, floorMilliseconds(db, concours, aggregated));
            QElapsedTimer clock;
            clock.start();
            resultWindow.valtir_Click();
            button = std::min(button, millisecondsOf(clock));
            ranked = ui::forms().get<results::Palmares>().Résultats.Rows() - 1;
        }
        std::printf("entries %d, rounds %d: ranked rows %d, aggregated rows %d\n", entries, rounds, ranked, aggregated);
        std::printf("button to ranked grid %.1f ms, SQL aggregate floor %.1f ms, ratio %.2f (target <= 2)\n", button,
                    floor, button / floor);
        ui::forms().reset();
        common::closeBdd();
        return ranked == entries ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rankingbench: %s\n", e.what());
        return 1;
    }
}
