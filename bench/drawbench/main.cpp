// drawbench: draws tournaments of growing size on a copy of an installed database and prints,
// per case, the CPU time of the draw (compute and write), that of the whole draw button (the
// draw, then "doublons.csv"), that of the same rows through bare prepared statements (the
// floor), the engine's own, the wall time of the button and of the floor beside them, and the
// draw's quality and validity figures read back from the rows written. Styles with the extra
// round and stored draws (imported first from stored files of our own) are among them, then
// mêlées drawn as teams of varying size at sizes that leave players over. The import of a
// stored file is timed by importbench.
//
//   drawbench <melees.mde> [--entries 16,64,256,1024] [--rounds 5,10] [--keep drawn.mde]
//
// The password is read from quirvane.conf beside the database. Targets, on the CPU time of the
// best run, which the other work of a shared machine leaves as it is: the draw within 1.5
// times the floor plus the engine's time, the whole button within 2 times the floor, and the
// engine under 50 ms; a draw whose floor takes under 10 ms, within 20 ms. A line over its
// target is timed again, up to three more series, and is over only when the best of them all
// still is; the program exits with 1 when a line is over.

#include "BenchClock.h"
#include "BenchTournaments.h"
#include "DrawQuality.h"
#include "InsertFloor.h"
#include "SuperMeleeFigures.h"
#include "common/TournamentRow.h"
#include "draws/DoublonsFile.h"
#include "draws/DrawEntries.h"
#include "draws/DrawWriter.h"
#include "draws/StoredDrawTables.h"
#include "draws/StoredDrawText.h"
#include "draws/SuperSchedulesReader.h"
#include "draws/engine/DrawPlan.h"
#include "draws/engine/VaryingTeams.h"
#include "platform/db/Database.h"
#include "platform/db/InstallSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <vector>

namespace {

using namespace qv;

struct Options {
    QString database;
    std::vector<int> entries{16, 64, 256, 1024};
    std::vector<int> rounds{5, 10};
    QString keep;
};

std::vector<int> numbers(const QString& list)
{
    std::vector<int> values;
    for (const QString& part : list.split(u',', Qt::SkipEmptyParts))
        values.push_back(part.toInt());
    return values;
}

bool readOptions(const QStringList& args, Options& options)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--entries") && hasValue)
            options.entries = numbers(args[++i]);
        else if (arg == QLatin1String("--rounds") && hasValue)
            options.rounds = numbers(args[++i]);
        else if (arg == QLatin1String("--keep") && hasValue)
            options.keep = args[++i];
        else if (options.database.isEmpty() && !arg.startsWith(QLatin1String("--")))
            options.database = arg;
        else
            return false;
    }
    return !options.database.isEmpty();
}

constexpr int runs = 5;        // each time is the best of this many: the disk's flushes vary
constexpr int moreSeries = 3;  // for a line over its target

QString writeStoredFile(const QString& folder, const std::string& text)
{
    const QString path = folder + QStringLiteral("/stored.csv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        throw std::runtime_error("drawbench: cannot write the stored file");
    return path;
}

// The engine's own time: a few plans of the same input.
void timeEngine(const draws::DrawInput& input, bench::Best& best)
{
    for (int run = 0; run < runs; ++run) {
        draws::SeededRandomSource random(static_cast<std::uint64_t>(run) + 1);
        const bench::Stopwatch clock;
        const draws::DrawPlan plan = draws::planDraw(input, random);
        best.keep(clock);
    }
}

// A valid draw: teams of P, or for teams of varying size sides of P to P + 1 (2 to 3 in
// triplettes, which give up third players to the extra game) and no bye.
bench::DrawShape shapeOf(const bench::BenchStyle& style, const draws::DrawInput& input, const draws::DrawPlan& plan)
{
    bench::DrawShape shape{plan.sizes.nbj, input.nbparties, style.nbparequipe,
                           bench::isStoredDraw(style) ? -1 : plan.sizes.r,
                           static_cast<int>(plan.rounds.size()) > input.nbparties};
    shape.nbterrains = input.nbterrains;
    shape.fewestPlayers = shape.mostPlayers = style.nbparequipe;
    if (draws::drawsVaryingTeams(input, plan.sizes)) {
        shape.r = 0;
        shape.fewestPlayers = style.nbparequipe == 3 ? 2 : style.nbparequipe;
        shape.mostPlayers = style.nbparequipe == 3 ? 3 : style.nbparequipe + 1;
    }
    return shape;
}

// A draw whose floor takes less CPU than this is judged against smallDrawCpuMs instead of the
// ratios: a few milliseconds of reading the entries, preparing the statements and writing
// "doublons.csv" make a ratio of a small floor say nothing. The bound is the button's ratio at
// that floor, so that no draw is judged more strictly for a floor a little larger.
constexpr double smallFloorCpuMs = 10;
constexpr double smallDrawCpuMs = 2 * smallFloorCpuMs;

// The best times of the draw's series so far; a series is `runs` runs of each. The targets are
// judged on the CPU time, which the other work of a shared machine leaves as it is: the draw
// within 1.5 times the floor plus the engine's time, the whole button within 2 times the
// floor, the engine under 50 ms; a draw of a small floor within smallDrawCpuMs.
struct CaseTimes {
    bench::Best floor, draw, button, engine;
    draws::DrawPlan plan;  // of the last run

    bool smallFloor() const { return floor.cpuMs < smallFloorCpuMs; }
    bool onTarget() const
    {
        if (engine.cpuMs >= 50)
            return false;
        if (smallFloor())
            return button.cpuMs <= smallDrawCpuMs;
        return draw.cpuMs <= 1.5 * floor.cpuMs + engine.cpuMs && button.cpuMs <= 2 * floor.cpuMs;
    }
};

// One more series. Turn about, so that both meet the same state of the disk: the floor, on
// rows of a scratch number that it removes again, then the whole draw as the draw button runs
// it once the questions are answered, from a tournament without a draw, as the floor.
void timeSeries(db::Database& db, bench::InsertFloor& floor, const QString& work, std::int32_t concours,
                const test::DrawSettings& settings, const draws::TournamentEntries& before,
                const draws::DrawInput& input, const draws::DrawPlan& floorPlan, CaseTimes& times)
{
    timeEngine(input, times.engine);
    const QString doublons = work + QStringLiteral("/") + QString::fromUtf8(draws::doublonsFileName);
    for (int run = 0; run < runs; ++run) {
        {
            const bench::Stopwatch clock;
            floor.insertDraw(-concours, before.codeeng, floorPlan);
            times.floor.keep(clock);
        }
        floor.removeDraw(-concours);
        common::deleteDraw(db, concours);
        const bench::Stopwatch clock;
        const draws::TournamentEntries read = draws::readTournamentEntries(db, concours);
        times.plan = draws::planDraw(test::drawInputOf(db, read, settings), draws::systemRandomSource());
        draws::writeDraw(db, concours, read, times.plan, [](const QString&) {});
        times.draw.keep(clock);
        draws::ecritdoublons(db, concours, doublons);
        times.button.keep(clock);
    }
}

// One line; returns whether it is on target. A line over its target is timed again, up to
// `moreSeries` more series, and is over only when the best of them all still is.
bool runCase(db::Database& db, bench::InsertFloor& floor, const QString& work, const bench::BenchStyle& style,
             int entries, std::int16_t rounds, draws::ByesOption byes = draws::ByesOption::rompustours)
{
    // One entry more with the extra round, and in a super mêlée, so that some are left over.
    const bool super = style.tirage == 2;
    entries += style.tourcompl || super ? 1 : 0;
    const std::int32_t concours = bench::addBenchTournament(db, style, entries, rounds);
    const int nbterrains = bench::pitchesOf(db, concours);
    if (bench::isStoredDraw(style)) {
        const QString path =
            writeStoredFile(work, test::storedDrawText(entries, style.nbparequipe, rounds, nbterrains));
        if (draws::majmelee(db, style.nbparequipe, path, entries) != 0)
            throw std::runtime_error("drawbench: the stored file does not import");
    }

    const draws::TournamentEntries before = draws::readTournamentEntries(db, concours);
    const test::DrawSettings settings = bench::drawSettingsOf(style, rounds, nbterrains, byes);
    const draws::DrawInput input = test::drawInputOf(db, before, settings);
    draws::SeededRandomSource floorRandom(99);
    const draws::DrawPlan floorPlan = draws::planDraw(input, floorRandom);
    if (!floorPlan.verdict.ok()) {  // a super mêlée whose byes cannot work out: no draw to time
        std::printf("%-10s %7d %6d   refused, its byes cannot work out\n", style.name, entries, rounds);
        return true;
    }
    CaseTimes t;
    int series = 0;
    do
        timeSeries(db, floor, work, concours, settings, before, input, floorPlan, t);
    while (++series <= moreSeries && !t.onTarget());

    const bench::DrawQuality q = bench::measureDraw(db, concours, shapeOf(style, input, t.plan));
    QString notes;
    if (t.smallFloor())
        notes += QStringLiteral("  small floor: within %1 ms").arg(smallDrawCpuMs);
    if (series > 1)
        notes += QStringLiteral("  best of %1 series").arg(series);
    std::printf(
        "%-10s %7d %6d %8.1f %8.1f %8.1f %6.2f %8.2f %8.1f %8.1f %-4s %9d %8d %4d-%-4d %5d %5d %5d %5d %5d %5d %5d "
        "%5d %5d%s\n",
        style.name, entries, rounds, t.draw.cpuMs, t.button.cpuMs, t.floor.cpuMs, t.button.cpuMs / t.floor.cpuMs,
        t.engine.cpuMs, t.button.ms, t.floor.ms, t.onTarget() ? "ok" : "OVER", q.repeatedMates, q.repeatedOpponents,
        q.byesMin, q.byesMax, q.codeTwice, q.codeMissing, q.wrongByes, q.duplicateTeams, q.scoresMismatch, q.badCodes,
        q.extraWrong, q.wrongSides, q.wrongPitches, qPrintable(notes));
    if (input.tirage == draws::DrawStyle::tiragesuper) {
        const bench::SuperChecks s = bench::checkSuperMelee(input, t.plan);
        std::printf("%-10s sat out twice %d, leftovers misplaced %d, swaps across kinds %d, pointers leading %d\n", "",
                    s.satOutTwice, s.leftoversMisplaced, s.crossKind, s.leadersNotShooters);
    }
    std::fflush(stdout);
    return t.onTarget();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options options;
    if (!readOptions(app.arguments(), options)) {
        std::fprintf(stderr, "usage: drawbench <melees.mde> [--entries 16,64,256,1024] [--rounds 5,10] "
                             "[--keep drawn.mde]\n");
        return 2;
    }
    int over = 0;  // lines over their target
    try {
        const QFileInfo source(options.database);
        const QString password = db::InstallSettings::read(source.absolutePath()).password;
        QTemporaryDir work;
        const QString copy = work.filePath(QStringLiteral("melees.mde"));
        db::CopyFile(source.absoluteFilePath(), copy);
        {
            db::Database db = db::Database::Open(copy, password);
            bench::InsertFloor floor(copy, password);
            std::printf("%-10s %7s %6s %8s %8s %8s %6s %8s %8s %8s %-4s %9s %8s %9s %5s %5s %5s %5s %5s %5s %5s %5s "
                        "%5s\n",
                        "style", "entries", "rounds", "draw_cpu", "btn_cpu", "flr_cpu", "ratio", "eng_cpu", "btn_ms",
                        "flr_ms", "tgt", "mates_rep", "opp_rep", "byes", "twice", "miss", "wbyes", "teams", "score",
                        "codes", "extra", "sides", "pitch");
            for (const bench::BenchStyle& style : bench::benchStyles)
                for (const int entries : options.entries)
                    for (const int rounds : options.rounds)
                        over += !runCase(db, floor, work.path(), style, entries, static_cast<std::int16_t>(rounds));
            for (const bench::BenchStyle& style : bench::varyingTeamsStyles)
                for (const int entries : bench::varyingTeamsEntries)
                    for (const int rounds : bench::varyingTeamsRounds)
                        over += !runCase(db, floor, work.path(), style, entries, static_cast<std::int16_t>(rounds),
                                         draws::ByesOption::rompusequipes);
            bench::printScheduleFigures(db);
            bench::printByesFigures(db);
        }
        if (!options.keep.isEmpty()) {
            db::CopyFile(copy, options.keep);
            std::printf("drawn database left in %s\n", qPrintable(options.keep));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drawbench: %s\n", e.what());
        return 1;
    }
    if (over > 0)
        std::printf("%d lines over their target\n", over);
    return over == 0 ? 0 : 1;
}
