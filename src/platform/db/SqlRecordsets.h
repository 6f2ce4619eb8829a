#pragma once
// Recordsets of an SQL text. A snapshot holds the rows as they were when it was opened.
// A dynaset holds the keys of the rows of its one base table, reads each row afresh when it
// becomes current, and writes through the base table.

#include "RecordsetImpl.h"
#include "RowEditor.h"
#include "Sql.h"

#include <deque>

namespace qv::db {

struct ResultColumn {
    QString name;
    QString originTable;
    QString originColumn;
    ColumnKind kind = ColumnKind::Any;
};

// What snapshots and dynasets share: the columns of their SQL.
class ResultRecordset : public RecordsetImpl {
public:
    using RecordsetImpl::RecordsetImpl;
    int fieldCount() const override;
    QString fieldName(int position) const override;
    int fieldIndex(const QString& name) const override;  // "table.column" picks one in a join

protected:
    std::vector<ResultColumn> columns_;
};

class SnapshotRecordset : public ResultRecordset {
public:
    SnapshotRecordset(std::shared_ptr<Connection> conn, const Sql& sql, const std::vector<Value>& params);

    bool eof() const override;
    void moveFirst() override;
    void moveNext() override;
    int recordCount() override;
    Value field(int position) const override;

private:
    // Row after row, in blocks of a fixed size: a snapshot may hold tens of thousands of rows,
    // and one block for them all would be moved and made anew, page by page, as it grows.
    std::deque<Value> values_;
    std::size_t rows_ = 0;
    std::size_t current_ = 0;
};

class DynasetRecordset : public ResultRecordset {
public:
    DynasetRecordset(std::shared_ptr<Connection> conn, const Sql& sql, const std::vector<Value>& params);

    bool eof() const override;
    void moveFirst() override;
    void moveNext() override;
    int recordCount() override;
    Value field(int position) const override;
    void setField(int position, const Value& value) override;

    void addNew() override;
    void edit() override;
    void update() override;
    void cancelUpdate() override;
    void deleteRow() override;

private:
    void readCurrent();
    void requireRow() const;
    int baseColumn(int position) const;  // raises for a computed field

    const TableInfo* info_ = nullptr;
    std::vector<int> base_;  // per field: its base-table column, or -1
    std::vector<std::int64_t> rowids_;
    std::vector<std::vector<Value>> computed_;  // the fields of no base column, as opened
    std::size_t current_ = 0;
    bool deleted_ = false;
    std::vector<Value> row_;  // stored values of the current base row
    RowEditor editor_;
};

}  // namespace qv::db
