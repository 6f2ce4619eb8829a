#pragma once
// The pending change of one row of a base table, between AddNew/Edit and Update.

#include "Columns.h"
#include "Connection.h"

#include <map>
#include <vector>

namespace qv::db {

class RowEditor {
public:
    enum class Mode {
        None,
        Adding,
        Editing
    };

    bool active() const { return mode_ != Mode::None; }
    Mode mode() const { return mode_; }

    // Starts a new row with the table's defaults; its auto-number is reserved at once.
    void startAdding(Connection& conn, const TableInfo& table);
    // Starts changing the row with these stored values.
    void startEditing(std::int64_t rowid, std::vector<Value> stored);
    void set(const TableInfo& table, int column, const Value& value);  // checked
    Value get(const TableInfo& table, int column) const;               // as the program reads it
    // Writes the change; returns the row's rowid.
    std::int64_t store(Connection& conn, const TableInfo& table);
    void cancel();

private:
    QString statementFor(const TableInfo& table) const;

    Mode mode_ = Mode::None;
    std::int64_t rowid_ = 0;
    std::vector<Value> values_;  // storage form, one per column
    std::vector<bool> assigned_;
    // Statements by mode and assigned columns, so that a batch of rows prepares once.
    std::map<std::pair<Mode, std::vector<bool>>, sqlite3_stmt*> statements_;
};

}  // namespace qv::db
