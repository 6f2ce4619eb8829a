/*
 * Opens one encrypted SQLite (SQLCipher) database file and keeps what belongs to its handle:
 * prepared statements cached by SQL text, table descriptions read from the schema, and the last
 * auto-number handed out per table. The constructor refuses a missing, already existing or empty
 * file and an empty password. It then keys the handle, pins the cipher settings and proves the key
 * by a first read before anything else uses it. Every engine failure goes through fail, which
 * turns the code into a DbError or ReadOnlyError naming the file concerned.
 */
#include "Connection.h"

#include "DbError.h"
#include "FailureText.h"
#include "Files.h"
#include "SqlFunctions.h"
#include "Statement.h"

#include <QFile>
#include <QFileInfo>

namespace qv::db {

namespace {

// An SQL function (sqlcipher_export) reports the failure of its own statements only by the
// text of their code: that code is the failure.
int failureCode(int rc, const QString& engineText)
{
    // Only the generic SQLITE_ERROR is read again; any more specific primary code is kept as it
    // is.
    if ((rc & 0xff) != SQLITE_ERROR)
        return rc;
    // The engine text is compared with the standard text of each listed code. The first match
    // replaces rc; with no match, rc is kept.
    for (const int code : {SQLITE_FULL, SQLITE_IOERR, SQLITE_READONLY, SQLITE_PERM, SQLITE_CANTOPEN, SQLITE_CORRUPT,
                           SQLITE_NOTADB, SQLITE_NOMEM, SQLITE_BUSY, SQLITE_LOCKED})
        if (engineText == QLatin1String(sqlite3_errstr(code)))
            return code;
    return rc;
}

}  // namespace

Connection::Connection(const QString& path, const QString& password, Mode mode)
    : path_(path), readOnly_(mode == Mode::OpenReadOnly)
{
    // These checks come before the open call, so the caller gets a message naming the file rather
    // than an engine code.
    const bool exists = QFileInfo::exists(path);
    if (mode != Mode::CreateNew && !exists)
        throw DbError(QStringLiteral("Base de données introuvable : %1").arg(path));
    if (mode == Mode::CreateNew && exists)
        throw DbError(QStringLiteral("La base de données existe déjà : %1").arg(path));
    if (password.isEmpty())
        throw DbError(QStringLiteral("Le mot de passe de la base de données est vide"));

    // One thread uses a connection: the engine need not lock it at each call (a value read is
    // one call, and a list of thousands of players reads a hundred thousand).
    const int flags = (readOnly_                 ? SQLITE_OPEN_READONLY
                       : mode == Mode::CreateNew ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                 : SQLITE_OPEN_READWRITE)
                      | SQLITE_OPEN_NOMUTEX;
    // An empty file would read as a database without tables.
    if (mode != Mode::CreateNew && QFileInfo(path).size() == 0)
        throw DbError(QStringLiteral("Le fichier %1 est vide (0 octet) : ce n'est pas une base de données "
                                     "Quirvane.\r\nRemplacez-le par une sauvegarde saine.")
                          .arg(path));
    // sqlite3_open_v2 may set db_ even when it fails, so the handle is closed and reset before the
    // throw.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = engineFailureText(rc, path, QString::fromUtf8(sqlite3_errstr(rc)));
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError(message);
    }
    // The constructor has not completed, so the destructor will not run; any failure from here
    // closes the handle and the cached statements before rethrowing.
    try {
        registerSqlFunctions(db_, this);
        QByteArray key = password.toUtf8();
        const int keyed = sqlite3_key(db_, key.constData(), static_cast<int>(key.size()));
        // The buffer holding the password bytes is overwritten once the key has been handed over.
        key.fill('\0');
        if (keyed != SQLITE_OK)
            fail(keyed);
        // The cipher settings are chosen after keying and before the first read below.
        pinCipherProfile();
        // A locked file is retried for up to 5000 milliseconds before the engine reports
        // SQLITE_BUSY.
        sqlite3_busy_timeout(db_, 5000);
        // The first read decides whether the password opens the file.
        Statement(*this, QStringLiteral("SELECT count(*) FROM sqlite_master")).step();
        // Temporary files are not encrypted; the journal stays beside the file, so that a closed
        // database is one self-contained file that can be copied and replaced.
        execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
        Statement journal(*this, QStringLiteral("PRAGMA journal_mode = DELETE"));
        journal.run();
    } catch (...) {
        close();
        throw;
    }
}

Connection::~Connection() { close(); }

sqlite3* Connection::handle() const
{
    if (!db_)
        throw DbError(QStringLiteral("La base de données est fermée"));
    return db_;
}

void Connection::close()
{
    // Closing twice, including from the destructor after an explicit close, does nothing.
    if (!db_)
        return;
    // Statements are finalized first because sqlite3_close refuses a handle that still has
    // statements. sqlite3_close_v2 then defers the close until any remaining ones are finished.
    for (auto& [sql, stmt] : cache_)
        sqlite3_finalize(stmt);
    cache_.clear();
    tables_.clear();
    reserved_.clear();
    if (sqlite3_close(db_) != SQLITE_OK)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

// While the handle is open, the connection's last error message is used; otherwise the generic
// text for rc is used.
void Connection::fail(int rc) const { fail(rc, QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc))); }

void Connection::fail(int rc, const QString& engineText) const
{
    // Masking with 0xff reduces an extended code to its primary code; for example,
    // SQLITE_IOERR_WRITE becomes SQLITE_IOERR.
    const int primary = failureCode(rc, engineText) & 0xff;
    // On a read-only connection, a refused write becomes a ReadOnlyError whose text tells whether
    // the disk itself is read-only.
    if (readOnly_ && primary == SQLITE_READONLY)
        throw ReadOnlyError(readOnlyRefusalText(path_, OnReadOnlyDisk(path_)));
    const bool writing = primary == SQLITE_FULL || primary == SQLITE_READONLY || primary == SQLITE_PERM
                         || primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR;
    // Write failures name writesTarget_ when it is set, so a full disk during a compaction names
    // the copy and not the source file.
    throw DbError(engineFailureText(primary, writing && !writesTarget_.isEmpty() ? writesTarget_ : path_, engineText));
}

void Connection::execute(const QString& sql)
{
    char* error = nullptr;
    // sqlite3_exec runs the statements in turn and stops at the first failure; the error text it
    // allocates is freed before fail throws.
    const int rc = sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString engineText = QString::fromUtf8(error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        fail(rc, engineText);
    }
}

// The exact SQL text is the key, so every caller with the same text gets the same prepared
// statement. A statement that fails to prepare is never stored.
sqlite3_stmt* Connection::cached(const QString& sql)
{
    if (const auto it = cache_.find(sql); it != cache_.end())
        return it->second;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(handle(), text.constData(), static_cast<int>(text.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
    cache_.emplace(sql, stmt);
    return stmt;
}

void Connection::pinCipherProfile()
{
    // The files are written with SQLCipher 3's settings; a later SQLCipher must keep reading them.
    QString version;
    {
        Statement s(*this, QStringLiteral("PRAGMA cipher_version"));
        if (s.step())
            version = s.column(0).toText();
    }
    if (version.section(u'.', 0, 0).toInt() >= 4) {
        execute(QStringLiteral("PRAGMA cipher_compatibility = 3"));
    } else {
        execute(QStringLiteral("PRAGMA cipher_page_size = 1024; PRAGMA kdf_iter = 64000; PRAGMA cipher_use_hmac = ON"));
    }
}

const TableInfo& Connection::table(const QString& name)
{
    // Lookups ignore case through the lower-case key; each table is read from the schema only once
    // per connection.
    const QString key = name.toLower();
    if (const auto it = tables_.find(key); it != tables_.end())
        return *it->second;
    auto info = loadTable(name);
    // The reference is taken before the move. The TableInfo lives on the heap, so the reference
    // stays valid while the map holds it, until close.
    const TableInfo& ref = *info;
    tables_.emplace(key, std::move(info));
    return ref;
}

std::unique_ptr<TableInfo> Connection::loadTable(const QString& name)
{
    auto info = std::make_unique<TableInfo>();
    {
        // NOCASE finds the table whatever its spelling, and info->name takes the database's own
        // spelling.
        Statement find(
            *this,
            QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"));
        find.bind(1, name);
        if (!find.step())
            throw DbError(QStringLiteral("Table inconnue : %1").arg(name));
        info->name = find.column(0).toText();
        // AUTOINCREMENT is found as a case-insensitive substring of the table's CREATE text.
        info->autoIncrement = find.column(1).toText().contains(QStringLiteral("AUTOINCREMENT"), Qt::CaseInsensitive);
    }
    int keyColumns = 0;
    int integerKey = -1;
    Statement columns(*this, QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(info->name)));
    while (columns.step()) {
        ColumnInfo c;
        c.name = columns.column(1).toText();
        const QString declared = columns.column(2).isNull() ? QString() : columns.column(2).toText();
        c.kind = kindOfDeclaredType(declared, &c.maxLength);
        c.notNull = columns.column(3).toLong() != 0;
        const Value defaultSql = columns.column(4);
        if (!defaultSql.isNull()) {
            // The default expression is evaluated by a SELECT, which gives its value in storage
            // form: DEFAULT 0 gives the integer 0.
            Statement d(*this, QStringLiteral("SELECT ") + defaultSql.toText());
            d.step();
            c.defaultValue = d.column(0);
        }
        if (columns.column(5).toLong() > 0) {
            ++keyColumns;
            if (declared.trimmed().compare(QStringLiteral("INTEGER"), Qt::CaseInsensitive) == 0)
                integerKey = static_cast<int>(info->columns.size());
        }
        info->columns.push_back(c);
    }
    // Only a single-column key declared exactly as INTEGER stands for the rowid. An INT key or a
    // composite key stays an ordinary column.
    if (keyColumns == 1 && integerKey >= 0) {  // the rowid itself: numbered by the engine
        info->autoNumberColumn = integerKey;
        info->columns[integerKey].kind = ColumnKind::AutoNumber;
    }
    return info;
}

// The catalogue lists the columns as comma-separated names. For example, "a, b" gives the
// positions of a and b in that order; a name the table lacks raises an error.
std::vector<int> Connection::indexColumns(const TableInfo& table, const QString& index)
{
    Statement find(*this,
                   QStringLiteral("SELECT columns FROM index_catalogue WHERE table_name = ?1 AND index_name = ?2"));
    find.bind(1, table.name);
    find.bind(2, index);
    if (!find.step())
        throw DbError(QStringLiteral("Index inconnu : %1 de la table %2").arg(index, table.name));
    std::vector<int> positions;
    for (const QString& column : find.column(0).toText().split(u',')) {
        const int p = table.columnIndex(column.trimmed());
        if (p < 0)
            throw DbError(QStringLiteral("Index %1 de la table %2 : champ inconnu %3").arg(index, table.name, column));
        positions.push_back(p);
    }
    return positions;
}

// The next number is one more than the greatest of the current highest rowid, the sqlite_sequence
// value of an AUTOINCREMENT table, and the last number this connection reserved. With rows up to
// 7, a sequence of 9 and nothing reserved, it returns 10; a second call before any insert returns
// 11.
std::int64_t Connection::reserveAutoNumber(const TableInfo& table)
{
    std::int64_t highest = 0;
    {
        Statement s(*this, cached(QStringLiteral("SELECT max(rowid) FROM %1").arg(quoteIdentifier(table.name))));
        if (s.step() && !s.column(0).isNull())
            highest = s.column(0).toLong();
    }
    if (table.autoIncrement) {
        Statement s(*this, cached(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?1")));
        s.bind(1, table.name);
        if (s.step() && !s.column(0).isNull())
            highest = std::max(highest, s.column(0).toLong());
    }
    // The entry is created at 0 on first use and is kept per lower-case table name.
    std::int64_t& last = reserved_[table.name.toLower()];
    last = std::max(highest, last) + 1;
    return last;
}

// Savepoints nest, so a begin inside an open transaction opens an inner one that commit or
// rollback ends alone.
void Connection::begin() { execute(QStringLiteral("SAVEPOINT qv_transaction")); }

void Connection::commit() { execute(QStringLiteral("RELEASE qv_transaction")); }

// ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE must follow to end it.
void Connection::rollback() { execute(QStringLiteral("ROLLBACK TO qv_transaction; RELEASE qv_transaction")); }

}  // namespace qv::db
