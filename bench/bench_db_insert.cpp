// Times 20,000 Evolution rows written through a table recordset (AddNew/Update) against the
// same rows through a bare prepared INSERT, each in one transaction on a fresh copy of the
// template database, and prints the ratio. The recordset path should stay within 2 times.

#include "platform/db/Database.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <chrono>
#include <cstdio>
#include <sqlcipher/sqlite3.h>
#include <stdexcept>

namespace {

// Row i goes to tour i/100+1 (tours 1 to 200), equipe i%100/2+1, joueur i%100+1 and terrain
// i%50+1; for i = 257 that is tour 3, equipe 29, joueur 58, terrain 8.
constexpr int rows = 20000;
// Each path is timed this many times and the fastest run is kept.
constexpr int runs = 3;

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Each run gets a fresh program folder, so every run inserts into an untouched copy; the clock
// starts after the database is opened, so only the transaction and the inserts are timed.
double throughRecordset()
{
    qv::test::TempProgramFolder folder;
    qv::db::Database bdd = folder.openDatabase();
    const auto start = Clock::now();
    qv::db::Transaction transaction(bdd);
    qv::db::Recordset rs = bdd.OpenTable("Evolution");
    for (int i = 0; i < rows; ++i) {
        rs.AddNew();
        rs["concours"] = 1;
        rs["tour"] = i / 100 + 1;
        rs["equipe"] = i % 100 / 2 + 1;
        rs["joueur"] = i % 100 + 1;
        rs["pp"] = 0;
        rs["pc"] = 0;
        rs["terrain"] = i % 50 + 1;
        rs.Update();
    }
    transaction.commit();
    return seconds(start);
}

// SQLITE_DONE is accepted beside SQLITE_OK because sqlite3_step returns it for a completed INSERT;
// any other code throws with the connection's own message.
void check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db));
}

double throughBareInsert()
{
    qv::test::TempProgramFolder folder;
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(QFile::encodeName(folder.databasePath()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
          db);
    const QByteArray key = folder.password().toUtf8();
    check(sqlite3_key(db, key.constData(), static_cast<int>(key.size())), db);
    check(sqlite3_exec(db, "PRAGMA temp_store = MEMORY; PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), db);
    const auto start = Clock::now();
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO Evolution (concours, tour, equipe, joueur, pp, pc, terrain) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)",
                             -1, &insert, nullptr),
          db);
    // The same seven values as the recordset path are bound for each row; sqlite3_reset lets the
    // one prepared statement run again instead of being prepared anew.
    for (int i = 0; i < rows; ++i) {
        sqlite3_bind_int(insert, 1, 1);
        sqlite3_bind_int(insert, 2, i / 100 + 1);
        sqlite3_bind_int(insert, 3, i % 100 / 2 + 1);
        sqlite3_bind_int(insert, 4, i % 100 + 1);
        sqlite3_bind_int(insert, 5, 0);
        sqlite3_bind_int(insert, 6, 0);
        sqlite3_bind_int(insert, 7, i % 50 + 1);
        check(sqlite3_step(insert), db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    // The time is taken before sqlite3_close, so closing is not counted; the recordset path
    // likewise returns its time before its database is destroyed.
    const double elapsed = seconds(start);
    sqlite3_close(db);
    return elapsed;
}

}  // namespace

int main()
{
    // Both start at 1e9 seconds so that the first run's time always replaces them.
    double recordset = 1e9, bare = 1e9;
    for (int run = 0; run < runs; ++run) {
        recordset = std::min(recordset, throughRecordset());
        bare = std::min(bare, throughBareInsert());
    }
    std::printf("%d Evolution rows in one transaction (best of %d)\n", rows, runs);
    std::printf("  table recordset AddNew/Update: %8.1f ms\n", recordset * 1000);
    std::printf("  bare prepared INSERT:          %8.1f ms\n", bare * 1000);
    // Above 2 the target is missed, but main still returns 0: the figure is only printed.
    std::printf("  ratio: %.2f (target: at most 2)\n", recordset / bare);
    return 0;
}
