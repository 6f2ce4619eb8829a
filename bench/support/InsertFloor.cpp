/*
 * Writes a draw's rows over a BareConnection of its own. Each statement is a Prepared, bound with
 * integers only and reset after every step so it can be reused. insertDraw and replaceDraw wrap
 * writeRows in BEGIN/COMMIT. The remove methods delete by the scratch number, so the same number
 * can be written again on the next run.
 */
#include "InsertFloor.h"

#include "draws/engine/RoundRows.h"

#include <QElapsedTimer>
#include <sqlcipher/sqlite3.h>
#include <stdexcept>

namespace qv::bench {

namespace {

// Owns one prepared statement and finalizes it on destruction; copying is deleted so it is never
// finalized twice.
class Prepared {
public:
    Prepared(sqlite3* db, const char* sql) : db_(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Prepared() { sqlite3_finalize(stmt_); }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    // The fold expression binds each value to the next parameter, starting at 1. Every value is
    // converted to a 64-bit integer, so only integer parameters can be bound.
    template <class... Values>
    void run(Values... values)
    {
        int column = 0;
        (sqlite3_bind_int64(stmt_, ++column, static_cast<sqlite3_int64>(values)), ...);
        // Any result but SQLITE_DONE throws, a returned row included.
        if (sqlite3_step(stmt_) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db_));
        // Reset lets the statement run again. The next run rebinds every parameter, so old values
        // are never reused.
        sqlite3_reset(stmt_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

InsertFloor::InsertFloor(const QString& path, const QString& password) : db_(path, password) {}

void InsertFloor::insertDraw(std::int32_t scratch, const std::vector<std::int64_t>& codeeng,
                             const draws::DrawPlan& plan)
{
    db_.exec("BEGIN");
    writeRows(scratch, codeeng, plan);
    db_.exec("COMMIT");
}

void InsertFloor::replaceDraw(std::int32_t scratch, const std::vector<std::int64_t>& codeeng,
                              const draws::DrawPlan& plan)
{
    db_.exec("BEGIN");
    // The delete and the new rows share one transaction, so the commit swaps the old draw for the
    // new one in one step.
    removeDraw(scratch);
    writeRows(scratch, codeeng, plan);
    db_.exec("COMMIT");
}

void InsertFloor::writeRows(std::int32_t scratch, const std::vector<std::int64_t>& codeeng, const draws::DrawPlan& plan)
{
    // The four statements are prepared here and finalized when writeRows returns, before the
    // caller's COMMIT runs.
    Prepared code(db_.handle(), "UPDATE Engages SET codtirage = ? WHERE codeeng = ?");
    Prepared evolution(db_.handle(), "INSERT INTO Evolution (concours, tour, equipe, joueur, pp, pc, terrain) "
                                     "VALUES (?, ?, ?, ?, 0, 0, ?)");
    Prepared scores(db_.handle(), "INSERT INTO scores (concours, tour, equipe_1, equipe_2) VALUES (?, ?, ?, ?)");
    Prepared byes(db_.handle(), "INSERT INTO tabexempts (concours, tour, exempt, aparié) VALUES (?, ?, ?, ?)");
    // Entry i gets plan.codtirage[i], so codtirage needs at least as many elements as codeeng.
    for (std::size_t i = 0; i < codeeng.size(); ++i)
        code.run(plan.codtirage[i], codeeng[i]);
    for (const draws::DrawnRound& round : plan.rounds) {
        for (const draws::EvolutionRow& row : draws::evolutionRows(round))
            evolution.run(scratch, row.tour, row.equipe, row.joueur, row.terrain);
        for (const draws::ScoresRow& row : draws::scoresRows(round))
            scores.run(scratch, row.tour, row.equipe_1, row.equipe_2);
        // The bye rows also depend on plan.apparies, not on the round alone.
        for (const draws::ByeRow& row : draws::byeRows(round, plan.apparies))
            byes.run(scratch, row.tour, row.exempt, row.aparie);
    }
}

void InsertFloor::removeDraw(std::int32_t scratch)
{
    const std::string number = std::to_string(scratch);
    // The number is written into the SQL text, and exec runs the three deletes in order.
    db_.exec(("DELETE FROM Evolution WHERE concours = " + number + "; DELETE FROM scores WHERE concours = " + number
              + "; DELETE FROM tabexempts WHERE concours = " + number)
                 .c_str());
}

void InsertFloor::insertStoredRows(int scratch, const std::vector<draws::StoredRow>& rows)
{
    db_.exec("BEGIN");
    {
        Prepared insert(db_.handle(), "INSERT INTO melee2 (njoueurs, notour, J1, J2, J3, J4, J5, J6, t) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const draws::StoredRow& row : rows)
            insert.run(scratch, row.notour, row.J[0], row.J[1], row.J[2], row.J[3], row.J[4], row.J[5], row.t);
    }
    db_.exec("COMMIT");
}

void InsertFloor::removeStoredRows(int scratch)
{
    db_.exec(("DELETE FROM melee2 WHERE njoueurs = " + std::to_string(scratch)).c_str());
}

double InsertFloor::timeStoredRows(int scratch, const std::vector<draws::StoredRow>& rows)
{
    QElapsedTimer clock;
    clock.start();
    insertStoredRows(scratch, rows);
    // The time is taken before the removal, so only BEGIN, the prepare, the inserts and COMMIT are
    // counted.
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    removeStoredRows(scratch);
    return elapsed;
}

}  // namespace qv::bench
