#pragma once
// What a database file is made of: every table, index, view and trigger of its schema, with
// its definition. A copy may take a database's place only when it is made of the same.

#include <QString>
#include <cstdint>
#include <vector>

namespace qv::db {

struct SchemaObject {
    QString type;  // "table", "index", "view" or "trigger"
    QString name;
    QString table;  // the table it belongs to; a table's own name
    QString sql;    // its definition; empty for an index the engine makes for a key
    bool operator==(const SchemaObject&) const = default;
};

using Schema = std::vector<SchemaObject>;

// Why `copy` (of the file at `path`) may not take the place of `reference`, in French and
// naming the file; empty when it may. A trigger is refused whatever `reference` holds: the
// program installs none, and one would run on the program's own writes.
QString schemaDifference(const Schema& copy, const Schema& reference, const QString& path);

// The same for the schema versions (PRAGMA user_version) of the two files: a copy made for
// another version of the program would be read by this one as if it were its own.
QString versionDifference(std::int64_t copy, std::int64_t reference, const QString& path);

}  // namespace qv::db
