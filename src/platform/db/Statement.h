#pragma once
// A prepared statement of one connection. Owned statements are finalised when the object
// dies; cached ones (kept by the connection until it closes) are only reset.

#include "Value.h"

#include <QString>
#include <sqlcipher/sqlite3.h>
#include <vector>

namespace qv::db {

class Connection;

class Statement {
public:
    Statement(Connection& conn, const QString& sql);    // one-off, finalised at the end
    Statement(Connection& conn, sqlite3_stmt* cached);  // borrowed from the cache
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int position, const Value& value);  // position from 1
    void bindAll(const std::vector<Value>& values, int first = 1);
    bool step();  // true while a row is there; raises on failure
    int run();    // steps to the end; returns the rows changed

    int columnCount() const;
    QString columnName(int i) const;
    QString declaredType(int i) const;
    QString originTable(int i) const;
    QString originColumn(int i) const;
    Value column(int i) const;  // the stored value, Null/integer/double/text

    sqlite3_stmt* handle() const { return stmt_; }

private:
    Connection& conn_;
    sqlite3_stmt* stmt_ = nullptr;
    bool owned_ = true;
};

QString quoteIdentifier(const QString& name);

}  // namespace qv::db
