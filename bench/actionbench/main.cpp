// actionbench: the user's actions timed through the program's own windows (offscreen) on
// tournaments of 256 and 1,024 entries over 10 rounds, rounds 1 to 9 scored, in every style
// (mêlée doublettes at 13 points and by points, triplettes, formed teams, super mêlée, stored
// draws, doublettes with the extra round), with 30,000 known players, on a copy of an
// installed database; also the labels of formed doublettes and triplettes, then the import of
// stored draws, the backup and the restore of the whole database, and the program's start-up
// from outside (StartUp.h). One line per action:
//
//   action style entries ms cpu_ms floor_ms ratio x_melee tgt
//
// ms and cpu_ms are the wall and CPU time of the best run, floor_ms the CPU time of the SQL
// the action needs run alone (the draw: the engine's plan and its rows through bare
// statements, the earlier draw's deleted with them on a redraw; a printout: Qt's own painting
// of the same pages; the ranking: one SQL aggregate; the backup and the restore: their
// SQLCipher work through a bare connection), ratio the one over the other, x_melee a
// formed-team figure over the mêlée's of the same size (per game where the action shows a
// round's games). The targets (Report.h) are judged on the CPU time, which the other work of a
// shared machine leaves as it is; a figure over its target is timed again, up to three more
// series, and is over only when the best of them all still is. The program exits with 1 when
// a figure is over. A line whose wall time parts from its CPU time says so.
//
//   actionbench <melees.mde> [--entries 256,1024] [--runs 5] [--only open_results,...] [--keep actions.mde]
//
// The password is read from quirvane.conf beside the database. No window or box takes the
// user's input meanwhile: a box that comes up unasked ends the bench.

#include "Actions.h"
#include "BenchBoxes.h"
#include "BenchData.h"
#include "BenchProgramFolder.h"
#include "FormedLabels.h"
#include "ProgramWindows.h"
#include "Report.h"
#include "StartUp.h"
#include "app/Roruri.h"
#include "common/Bdd.h"
#include "common/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/print/Printer.h"
#include "platform/ui/Forms.h"
#include "platform/ui/InterfaceSetUp.h"
#include "support/rows/TournamentRows.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace qv;

constexpr int knownPlayersWanted = 30000;
constexpr int moreSeries = 3;  // for a figure over its target

struct Options {
    QString database;
    std::vector<int> entries{256, 1024};
    int runs = 5;
    QString keep;
    QStringList only;  // the actions to time; empty: every one
};

bool readOptions(const QStringList& args, Options& options)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--entries") && hasValue) {
            options.entries.clear();
            for (const QString& part : args[++i].split(u',', Qt::SkipEmptyParts))
                options.entries.push_back(part.toInt());
        } else if (arg == QLatin1String("--runs") && hasValue) {
            options.runs = args[++i].toInt();
        } else if (arg == QLatin1String("--only") && hasValue) {
            options.only = args[++i].split(u',', Qt::SkipEmptyParts);
        } else if (arg == QLatin1String("--keep") && hasValue) {
            options.keep = args[++i];
        } else if (options.database.isEmpty() && !arg.startsWith(QLatin1String("--"))) {
            options.database = arg;
        } else {
            return false;
        }
    }
    return !options.database.isEmpty() && options.runs > 0 && !options.entries.empty();
}

// The offscreen platform says at every window shown that it cannot raise it.
void quietOffscreenPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("does not support raise()")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// The program of the installation whose database the bench copied.
QString installedProgram(const QString& database)
{
    return QFileInfo(database).absoluteDir().filePath(QStringLiteral("quirvane"));
}

using Measure = std::function<std::optional<bench::ActionFigures>(const bench::BenchCase&)>;

struct Action {
    const char* name;
    Measure measure;
};

// Every action, in the order a tournament meets them.
std::vector<Action> actionsOf(bench::Actions& a)
{
    using C = const bench::BenchCase&;
    return {
        {"open_concours", [&a](C c) { return std::optional(a.openTournaments(c)); }},
        {"save_tournament", [&a](C c) { return std::optional(a.saveTournament(c)); }},
        {"open_results", [&a](C c) { return std::optional(a.openResults(c)); }},
        {"choose_in_results", [&a](C c) { return std::optional(a.chooseTournamentOfResults(c)); }},
        {"choose_round", [&a](C c) { return std::optional(a.chooseRound(c)); }},
        {"store_score", [&a](C c) { return std::optional(a.storeScore(c)); }},
        {"correct_score", [&a](C c) { return std::optional(a.correctScore(c)); }},
        {"find_game", [&a](C c) { return std::optional(a.findGame(c)); }},
        {"open_ranking", [&a](C c) { return std::optional(a.openRanking(c)); }},
        {"complete_ranking", [&a](C c) { return std::optional(a.completeRanking(c)); }},
        {"print_ranking", [&a](C c) { return a.printRanking(c); }},
        {"open_table", [&a](C c) { return std::optional(a.openTableOfGames(c)); }},
        {"print_table", [&a](C c) { return a.printTableOfGames(c); }},
        {"print_results", [&a](C c) { return a.printResults(c); }},
        {"open_entries", [&a](C c) { return std::optional(a.openEntries(c)); }},
        {"choose_in_entries", [&a](C c) { return std::optional(a.chooseTournamentOfEntries(c)); }},
        {"save_entry", [&a](C c) { return std::optional(a.saveEntry(c)); }},
        {"refill_players", [&a](C c) { return std::optional(a.refillKnownPlayers(c)); }},
        {"search_player", [&a](C c) { return std::optional(a.searchKnownPlayer(c)); }},
        {"print_entries", [&a](C c) { return a.printEntries(c); }},
        {"print_labels", [&a](C c) { return a.printLabels(c); }},
        {"choose_in_draws", [&a](C c) { return std::optional(a.chooseTournamentOfDraws(c)); }},
        {"draw", [&a](C c) { return std::optional(a.draw(c)); }},
        {"redraw", [&a](C c) { return std::optional(a.redraw(c)); }},
    };
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    qInstallMessageHandler(quietOffscreenPlatform);
    Options options;
    if (!readOptions(application.arguments(), options)) {
        std::fprintf(stderr, "usage: actionbench <melees.mde> [--entries 256,1024] [--runs 5] [--only action,...]"
                             " [--keep actions.mde]\n");
        return 2;
    }
    try {
        ui::setUpInterface();  // the windows timed as the program draws them
        bench::BenchBoxes boxes;
        ui::setDialogs(&boxes);
        const bench::BenchProgramFolder folder(options.database);
        common::ProgramFolder::set(folder.path());
        print::Printer::setProgramFolder(folder.path());
        registerProgramWindows();
        auto& main = ui::forms().get<app::Roruri>();
        main.Show();
        db::Database& db = common::bdd();

        const std::vector<bench::BenchCase> cases = bench::addBenchCases(db, folder.path(), options.entries);
        const std::vector<bench::BenchCase> formed = bench::addFormedLabelCases(db, options.entries);
        test::addKnownPlayers(db, knownPlayersWanted - bench::knownPlayers(db));
        std::printf("%d known players, %d rounds (1 to %d scored), best of %d runs\n", bench::knownPlayers(db),
                    bench::benchRounds, bench::benchRounds - 1, options.runs);
        bench::Report report;
        report.printHeading();

        bench::Actions actions(main, boxes, folder.path(), options.runs);
        const auto time = [&](const char* action, const bench::BenchCase& c, const Measure& measure) {
            if (!options.only.isEmpty() && !options.only.contains(QLatin1String(action)))
                return;
            std::optional<bench::ActionFigures> figures = measure(c);
            if (!figures)
                return;
            int series = 1;
            for (; series <= moreSeries && !report.onTarget(action, c, *figures); ++series)
                figures->times.keepBest(measure(c)->times);
            report.add(action, c, *figures, series);
        };
        const std::vector<Action> all = actionsOf(actions);
        for (const bench::BenchCase& c : cases)
            for (const Action& action : all)
                time(action.name, c, action.measure);
        for (const bench::BenchCase& c : formed)
            time("print_labels", c, [&](const bench::BenchCase& c) { return actions.printLabels(c); });
        static const bench::BenchStyle stored{"stored-2", 3, "1 - Doublette", 2};
        for (const int entries : options.entries) {
            const bench::BenchCase c{&stored, false, entries};
            time("import_stored", c,
                 [&](const bench::BenchCase& c) { return std::optional(actions.importStoredDraw(c.entries)); });
        }
        // The whole database: its line counts every entry it holds.
        static const bench::BenchStyle wholeDatabase{"whole-db", 1, "1 - Doublette", 2};
        const bench::BenchCase everything{&wholeDatabase, false, bench::entriesHeld(db)};
        time("back_up", everything, [&](const bench::BenchCase&) { return std::optional(actions.backUp()); });
        time("restore", everything, [&](const bench::BenchCase&) { return std::optional(actions.restore()); });
        static const bench::BenchStyle program{"program", 0, "", 2};
        time("start_up",
             bench::BenchCase{&program, false, *std::max_element(options.entries.begin(), options.entries.end())},
             [&](const bench::BenchCase&) {
                 return std::optional(bench::startUp(folder.path(), installedProgram(options.database), options.runs));
             });

        ui::forms().reset();
        common::closeBdd();
        if (!options.keep.isEmpty()) {
            db::CopyFile(folder.databasePath(), options.keep);
            std::printf("database left in %s\n", qPrintable(options.keep));
        }
        return report.over() == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "actionbench: %s\n", e.what());
        return 1;
    }
}
