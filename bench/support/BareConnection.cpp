/*
 * Wraps one raw SQLCipher handle. The constructor opens the file, keys it and sets it up. exec
 * runs a batch of statements and firstValue runs one bound query. Every failure becomes a
 * std::runtime_error whose message starts with "bench: ", and the handle stays open until the
 * destructor closes it.
 */
#include "BareConnection.h"

#include <QFile>
#include <sqlcipher/sqlite3.h>
#include <stdexcept>
#include <string>

namespace qv::bench {

namespace {

// sqlite3_errmsg gives the handle's latest error, so this must be called before any other call on
// the same handle replaces it.
[[noreturn]] void fail(sqlite3* db) { throw std::runtime_error(std::string("bench: ") + sqlite3_errmsg(db)); }

}  // namespace

BareConnection::BareConnection(const QString& path, const QString& password)
{
    // Without SQLITE_OPEN_CREATE a missing file fails rather than being created. SQLite may still
    // hand back a handle on failure, hence the close before the throw.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        throw std::runtime_error("bench: the database does not open");
    }
    const QByteArray key = password.toUtf8();
    if (sqlite3_key(db_, key.constData(), static_cast<int>(key.size())) != SQLITE_OK) {
        sqlite3_close(db_);
        throw std::runtime_error("bench: the database key is refused");
    }
    // Waits up to 5000 ms on a lock held by another connection before a statement gives up as
    // busy.
    sqlite3_busy_timeout(db_, 5000);
    exec("PRAGMA temp_store = MEMORY; PRAGMA journal_mode = DELETE");
}

BareConnection::~BareConnection() { sqlite3_close(db_); }

void BareConnection::exec(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error("bench: " + message);
    }
}

QString BareConnection::firstValue(const char* sql, const QStringList& texts)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK)
        fail(db_);
    // Parameters are numbered from 1. SQLITE_TRANSIENT makes SQLite copy the text, because the
    // QByteArray dies at the end of each iteration.
    for (int i = 0; i < texts.size(); ++i) {
        const QByteArray text = texts[i].toUtf8();
        sqlite3_bind_text(stmt, i + 1, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    QString value;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    // The statement is finalized before fail can throw, so no error leaves it open. A NULL first
    // column gives an empty string.
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        fail(db_);
    return value;
}

}  // namespace qv::bench
