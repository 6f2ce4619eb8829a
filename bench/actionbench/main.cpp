// actionbench: the user's actions timed through the program's own windows (offscreen) on
// tournaments of 256 and 1,024 entries over 10 rounds, rounds 1 to 9 scored (mêlée
// doublettes, formed teams, super mêlée), with 10,000 known players, on a copy of an
// installed database. One line per action:
//
//   action style entries ms floor_ms ratio x_melee tgt
//
// ms is the best of the runs, floor_ms the SQL the action needs run alone (printing: both
// per page, the floor being Qt's own painting of the same pages), x_melee a formed-team
// figure over the mêlée's of the same size. Targets: within 0.2 s at 256 entries and 1 s at
// 1,024; printing within 2 times Qt's painting per page; refilling the known players within
// 2 times its SQL read; formed teams within 3 times the mêlée.
//
//   actionbench <melees.mde> [--entries 256,1024] [--runs 5] [--only open_results,...] [--keep actions.mde]
//
// The password is read from quirvane.conf beside the database. No window or box takes the
// user's input meanwhile: a box that comes up ends the bench.

#include "Actions.h"
#include "BenchData.h"
#include "BenchProgramFolder.h"
#include "ProgramWindows.h"
#include "app/Roruri.h"
#include "common/Bdd.h"
#include "common/ProgramFolder.h"
#include "draws/TournamentRows.h"
#include "platform/db/Database.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/FrenchTexts.h"
#include "platform/ui/InterfaceFont.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace qv;

constexpr int knownPlayersWanted = 10000;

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

// A box means that an action went wrong: the bench says which and stops.
class NoBoxes final : public ui::Dialogs {
public:
    int msgBox(const QString& prompt, int, const QString& title) override { stop(title + ": " + prompt); }
    QString inputBox(const QString& prompt, const QString& title, const QString&) override
    {
        stop(title + ": " + prompt);
    }

private:
    [[noreturn]] static void stop(const QString& text)
    {
        std::fprintf(stderr, "actionbench: a box came up: %s\n", qPrintable(text));
        std::exit(1);
    }
};

// The offscreen platform says at every window shown that it cannot raise it.
void quietOffscreenPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("does not support raise()")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// Whole seconds allowed by size: 0.2 s up to 256 entries, 1 s above.
double limitMs(int entries) { return entries <= 256 ? 200 : 1000; }

struct Line {
    std::string action;
    const bench::BenchCase* benchCase;
    bench::ActionFigures figures;
};

class Report {
public:
    explicit Report(const QStringList& only) : only_(only) {}

    // Whether the action is timed in this run of the bench.
    bool wanted(const char* action) const { return only_.isEmpty() || only_.contains(QLatin1String(action)); }

    void add(const std::string& action, const bench::BenchCase& c, const bench::ActionFigures& figures)
    {
        lines_.push_back({action, &c, figures});
        if (c.style->nbparequipe == 2 && c.style->tirage == 1)
            melee_[{action, c.entries}] = figures.ms;
        print(lines_.back());
    }

    int over() const { return over_; }

private:
    void print(const Line& line)
    {
        const bench::ActionFigures& f = line.figures;
        const bench::BenchCase& c = *line.benchCase;
        const bool printing = f.pages > 0;
        const bool onFloor = line.action == "refill_players";
        bool ok = printing ? f.ms <= 2 * f.floorMs : f.ms <= limitMs(c.entries);
        if (onFloor)
            ok = ok && f.ms <= 2 * f.floorMs;
        std::string versusMelee = "-";
        if (c.style->nbparequipe == 1) {
            const auto melee = melee_.find({line.action, c.entries});
            if (melee != melee_.end() && melee->second > 0) {
                const double times = f.ms / melee->second;
                char text[32];
                std::snprintf(text, sizeof text, "%.2f", times);
                versusMelee = text;
                ok = ok && times <= 3;
            }
        }
        char ratio[32] = "-";
        if (f.floorMs > 0)
            std::snprintf(ratio, sizeof ratio, "%.2f", f.ms / f.floorMs);
        std::printf("%-16s %-10s %7d %10.2f %10.2f %7s %7s %-4s%s\n", line.action.c_str(), c.style->name, c.entries,
                    f.ms, f.floorMs, ratio, versusMelee.c_str(), ok ? "ok" : "OVER",
                    printing ? qPrintable(QStringLiteral("  per page, %1 pages").arg(f.pages)) : "");
        std::fflush(stdout);
        over_ += ok ? 0 : 1;
    }

    QStringList only_;
    std::vector<Line> lines_;
    std::map<std::pair<std::string, int>, double> melee_;
    int over_ = 0;
};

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
        ui::useInterfaceFont();
        ui::loadFrenchQtTexts();
        NoBoxes noBoxes;
        ui::setDialogs(&noBoxes);
        const bench::BenchProgramFolder folder(options.database);
        common::ProgramFolder::set(folder.path());
        print::Printer::setProgramFolder(folder.path());
        registerProgramWindows();
        auto& main = ui::forms().get<app::Roruri>();
        main.Show();
        db::Database& db = common::bdd();

        const std::vector<bench::BenchCase> cases = bench::addDrawnTournaments(db, options.entries);
        test::addKnownPlayers(db, knownPlayersWanted - bench::knownPlayers(db));
        std::printf("%d known players, %d rounds (1 to %d scored), best of %d runs\n", bench::knownPlayers(db),
                    bench::benchRounds, bench::benchRounds - 1, options.runs);
        std::printf("%-16s %-10s %7s %10s %10s %7s %7s %-4s\n", "action", "style", "entries", "ms", "floor_ms", "ratio",
                    "x_melee", "tgt");

        bench::Actions actions(main, folder.path(), options.runs);
        Report report(options.only);
        const auto time = [&](const char* action, const bench::BenchCase& c, auto&& measure) {
            if (report.wanted(action))
                if (const std::optional<bench::ActionFigures> figures = measure(c))
                    report.add(action, c, *figures);
        };
        for (const bench::BenchCase& c : cases) {
            time("open_results", c, [&](auto& c) { return std::optional(actions.openResults(c)); });
            time("store_score", c, [&](auto& c) { return std::optional(actions.storeScore(c)); });
            time("find_game", c, [&](auto& c) { return std::optional(actions.findGame(c)); });
            time("open_ranking", c, [&](auto& c) { return std::optional(actions.openRanking(c)); });
            time("print_ranking", c, [&](auto& c) { return actions.printRanking(c); });
            time("open_table", c, [&](auto& c) { return std::optional(actions.openTableOfGames(c)); });
            time("open_entries", c, [&](auto& c) { return std::optional(actions.openEntries(c)); });
            time("refill_players", c, [&](auto& c) { return std::optional(actions.refillKnownPlayers(c)); });
            time("search_player", c, [&](auto& c) { return std::optional(actions.searchKnownPlayer(c)); });
        }
        static const bench::BenchStyle stored{"stored-2", 3, "1 - Doublette", 2};
        for (const int entries : options.entries) {
            const bench::BenchCase c{&stored, entries, 0};
            time("import_stored", c, [&](auto& c) { return std::optional(actions.importStoredDraw(c.entries)); });
        }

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
