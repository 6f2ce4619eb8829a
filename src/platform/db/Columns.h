#pragma once
// What the data layer knows of a table: its columns with the kind their declared type gives
// (SMALLINT 16-bit, INTEGER 32-bit, BOOLEAN, DATE, TEXT/VARCHAR(n), DOUBLE), and the checked
// conversion of a value into a column.

#include "Value.h"

#include <QString>
#include <vector>

namespace qv::db {

enum class ColumnKind {
    Any,
    Int16,
    Int32,
    AutoNumber,
    Double,
    Text,
    Date,
    Boolean
};

struct ColumnInfo {
    QString name;
    ColumnKind kind = ColumnKind::Any;
    int maxLength = 0;  // text(n); 0 for no limit
    bool notNull = false;
    Value defaultValue;  // in storage form
};

struct TableInfo {
    QString name;  // as the database spells it
    std::vector<ColumnInfo> columns;
    int autoNumberColumn = -1;
    bool autoIncrement = false;                  // numbers are never reused
    int columnIndex(const QString& name) const;  // case-insensitive; -1 when absent
};

ColumnKind kindOfDeclaredType(const QString& declared, int* maxLength = nullptr);

// The value to store for a write into the column: converted, range- and length-checked.
// Raises DbError when the value does not fit; nothing is written then.
Value toStorage(const ColumnInfo& column, const Value& value);

// A stored value as the program reads it: booleans and dates in their own types.
Value fromStorage(ColumnKind kind, const Value& stored);

}  // namespace qv::db
