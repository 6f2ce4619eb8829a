#pragma once
// The engine state of one open database, shared by the Database and its recordsets. Once
// closed, every use raises DbError: nothing reaches the engine any more.

#include "Columns.h"

#include <QString>
#include <map>
#include <memory>
#include <sqlcipher/sqlite3.h>
#include <vector>

namespace qv::db {

class Connection {
public:
    enum class Mode {
        OpenExisting,
        OpenReadOnly,  // every change is refused with ReadOnlyError
        CreateNew
    };
    Connection(const QString& path, const QString& password, Mode mode);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    bool readOnly() const { return readOnly_; }
    const QString& path() const { return path_; }
    sqlite3* handle() const;  // raises when closed
    void close();
    [[noreturn]] void fail(int rc) const;
    [[noreturn]] void fail(int rc, const QString& engineText) const;
    // While set, a failure to write (disk full, read-only, input/output) names this file: the
    // attached copy a compaction writes. Empty: the connection's own file.
    void setWritesTarget(const QString& path) { writesTarget_ = path; }

    void execute(const QString& sql);          // internal statements, possibly several
    sqlite3_stmt* cached(const QString& sql);  // prepared once, kept until close

    const TableInfo& table(const QString& name);                                  // raises when absent
    std::vector<int> indexColumns(const TableInfo& table, const QString& index);  // raises when absent
    std::int64_t reserveAutoNumber(const TableInfo& table);

    // Savepoints behind Transaction; they nest.
    void begin();
    void commit();
    void rollback();

    std::int64_t currentTournament = 0;  // what numconcours_courant() returns in SQL

private:
    void pinCipherProfile();
    std::unique_ptr<TableInfo> loadTable(const QString& name);

    QString path_;
    bool readOnly_ = false;
    QString writesTarget_;
    sqlite3* db_ = nullptr;
    std::map<QString, sqlite3_stmt*> cache_;
    std::map<QString, std::unique_ptr<TableInfo>> tables_;  // by lower-case name
    std::map<QString, std::int64_t> reserved_;              // last auto-number handed out per table
};

}  // namespace qv::db
