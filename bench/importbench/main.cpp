// importbench: imports a stored file of 1,000 doublette players over 40 rounds (10,000 lines)
// into `melee2` of a copy of an installed database (`majmelee`, as the draw window runs it),
// against the floor of a bare insert of the same rows into the same table, while the table
// holds no other draw, then a draw of 16,384 players over 40 rounds, then the very rounds it
// replaces. Target: the import within 3 times the floor in every case.
//
// With --memory MB it only writes a stored file of about that size and imports it, printing
// the peak memory of the process before and after the import: the file holds draws for many
// numbers of players, of which one is imported, or with --one-count only lines for the
// imported number of players (then every line is a row kept).
//
//   importbench <melees.mde> [--memory 100 [--one-count]]
//
// The password is read from quirvane.conf beside the database.

#include "BenchClock.h"
#include "BenchProgramFolder.h"
#include "InsertFloor.h"
#include "draws/StoredDrawTables.h"
#include "draws/StoredDrawText.h"
#include "platform/db/Database.h"
#include "platform/db/InstallSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

namespace {

using namespace qv;

constexpr int players = 1000;
constexpr int rounds = 40;
constexpr int runs = 5;  // each time is the best of this many: the disk's flushes vary

using bench::millisecondsOf;

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void writeText(QFile& file, const std::string& text)
{
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        throw std::runtime_error("importbench: cannot write the stored file");
}

QString writeStoredFile(const QString& path, const std::string& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("importbench: cannot write the stored file");
    writeText(file, text);
    return path;
}

// A draw of 16,384 players over 40 rounds: 4,096 games a round, 163,840 rows, as a large stored
// draw leaves the table. Their codes do not matter here.
void storeLargeDraw(db::Database& db)
{
    db.Execute("with recursive n(i) as (select 0 union all select i + 1 from n where i < 163839) "
               "insert into melee2 (njoueurs, notour, J1, J2, J3, J4, J5, J6, t) "
               "select 16384, i / 4096 + 1, i % 4096 * 4 + 1, i % 4096 * 4 + 2, i % 4096 * 4 + 3, "
               "i % 4096 * 4 + 4, 0, 0, i % 4096 + 1 from n");
}

int storedRowCount(db::Database& db) { return db.OpenSnapshot("select count(*) as n from melee2")["n"].toInt(); }

void timeImport(db::Database& db, bench::InsertFloor& floor, const QString& path, const char* holding,
                bool keepImported)
{
    const auto rows = draws::readStoredRows(db, 2, players);
    double importMs = 1e18, floorMs = 1e18;
    for (int run = 0; run < runs; ++run) {
        floorMs = std::min(floorMs, floor.timeStoredRows(-players, rows));
        if (!keepImported)
            db.Execute(db::Sql("delete from melee2 where njoueurs=") << players);
        QElapsedTimer clock;
        clock.start();
        if (draws::majmelee(db, 2, path, players) != 0)
            throw std::runtime_error("importbench: the stored file does not import");
        importMs = std::min(importMs, millisecondsOf(clock));
    }
    const double ratio = importMs / floorMs;
    std::printf("%-34s %8d %8zu %9.1f %9.1f %6.2f %s\n", holding, storedRowCount(db) - static_cast<int>(rows.size()),
                rows.size(), importMs, floorMs, ratio, ratio <= 3 ? "ok" : "OVER");
    std::fflush(stdout);
}

void runTimes(db::Database& db, bench::InsertFloor& floor, const QString& work)
{
    const QString path =
        writeStoredFile(work + QStringLiteral("/melee_2.csv"), test::storedDrawText(players, 2, rounds));
    if (draws::majmelee(db, 2, path, players) != 0)  // the rows the floor inserts
        throw std::runtime_error("importbench: the stored file does not import");
    std::printf("%-34s %8s %8s %9s %9s %6s %s\n", "melee2 holding", "rows", "imported", "import_ms", "floor_ms",
                "ratio", "tgt");
    db.Execute("delete from melee2 where njoueurs <> 1000");
    timeImport(db, floor, path, "no other draw", false);
    storeLargeDraw(db);
    timeImport(db, floor, path, "a draw of 16,384 players", false);
    timeImport(db, floor, path, "that draw and the rounds replaced", true);
}

// A file of about `megabytes`: the 40 rounds of 1,000 players written again and again, under
// other numbers of players (or, with oneCount, as further rounds of the same number).
QString writeLargeFile(const QString& path, int megabytes, bool oneCount)
{
    const std::string draw = test::storedDrawText(players, 2, rounds);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("importbench: cannot write the stored file");
    const qint64 size = static_cast<qint64>(megabytes) * 1024 * 1024;
    for (int copy = 0; file.size() < size; ++copy) {
        std::string text;
        for (std::size_t at = 0; at < draw.size();) {
            const std::size_t count = draw.find(';', at), round = draw.find(';', count + 1);
            const std::size_t end = draw.find('\n', round) + 1;
            const int notour = std::stoi(draw.substr(count + 1, round - count - 1));
            text += std::to_string(oneCount || copy == 0 ? players : players + copy) + ';'
                    + std::to_string(oneCount ? notour + copy * rounds : notour) + draw.substr(round, end - round);
            at = end;
        }
        writeText(file, text);
    }
    return path;
}

void runMemory(db::Database& db, const QString& work, int megabytes, bool oneCount)
{
    const QString path = writeLargeFile(work + QStringLiteral("/melee_2.csv"), megabytes, oneCount);
    const double before = peakMegabytes();
    QElapsedTimer clock;
    clock.start();
    if (draws::majmelee(db, 2, path, players) != 0)
        throw std::runtime_error("importbench: the stored file does not import");
    const double importMs = millisecondsOf(clock), after = peakMegabytes();
    const int kept =
        db.OpenSnapshot(db::Sql("select count(*) as n from melee2 where njoueurs=") << players)["n"].toInt();
    std::printf("file %.1f MB, %d rows kept: import %.0f ms, peak memory %.1f MB before the import, %.1f MB after\n",
                static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0), kept, importMs, before, after);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype memoryAt = args.indexOf(QStringLiteral("--memory"));
    const bool oneCount = args.contains(QStringLiteral("--one-count"));
    if (args.size() < 2 || args[1].startsWith(QLatin1String("--")) || (memoryAt > 0 && memoryAt + 1 >= args.size())) {
        std::fprintf(stderr, "usage: importbench <melees.mde> [--memory MB [--one-count]]\n");
        return 2;
    }
    try {
        const bench::BenchProgramFolder work(args[1]);
        const QString copy = work.databasePath();
        const QString password = db::InstallSettings::read(work.path()).password;
        db::Database db = db::Database::Open(copy, password);
        if (memoryAt > 0) {
            runMemory(db, work.path(), args[memoryAt + 1].toInt(), oneCount);
        } else {
            bench::InsertFloor floor(copy, password);
            runTimes(db, floor, work.path());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "importbench: %s\n", e.what());
        return 1;
    }
    return 0;
}
