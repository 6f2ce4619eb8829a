#pragma once
// A connection of the bench's own to an encrypted database, over SQLCipher alone, without the
// program's data layer: what a floor runs its SQL on.

#include <QString>
#include <QStringList>

struct sqlite3;

namespace qv::bench {

class BareConnection {
public:
    // Opened with the password, temporary data in memory and the journal beside the file, as
    // the program opens it. Raises std::runtime_error when it does not open.
    BareConnection(const QString& path, const QString& password);
    ~BareConnection();
    BareConnection(const BareConnection&) = delete;
    BareConnection& operator=(const BareConnection&) = delete;

    void exec(const char* sql);  // one or more statements
    // One statement with its parameters bound to the texts in order: the first column of its
    // first row, empty when it gives none.
    QString firstValue(const char* sql, const QStringList& texts = {});

    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace qv::bench
