#pragma once
// A table recordset: the rows of one table in the order of its current index (rowid order
// when none is set). The cursor keeps only the key and rowid of the current row and asks for
// "the next row after it" at each move, so it stays right while rows are added, changed or
// deleted through this or any other recordset.

#include "RecordsetImpl.h"
#include "RowEditor.h"

namespace qv::db {

class TableRecordset : public RecordsetImpl {
public:
    TableRecordset(std::shared_ptr<Connection> conn, const QString& table);

    void index(const QString& name) override;
    void seek(const QString& op, const std::vector<Value>& keys) override;
    bool noMatch() const override;

    bool eof() const override;
    void moveFirst() override;
    void moveNext() override;
    int recordCount() override;

    int fieldCount() const override;
    QString fieldName(int position) const override;
    int fieldIndex(const QString& name) const override;
    Value field(int position) const override;
    void setField(int position, const Value& value) override;

    void addNew() override;
    void edit() override;
    void update() override;
    void cancelUpdate() override;
    void deleteRow() override;

private:
    QString selectColumns() const;
    QString orderBy() const;
    // Runs a positioning query: the first row it gives becomes current; none leaves EOF.
    bool positionOn(const QString& condition, const std::vector<Value>& params);
    void reloadCurrent();
    void requireRow() const;

    const TableInfo* info_;
    std::vector<int> order_;  // index columns; empty for rowid order
    bool atRow_ = false;
    bool deleted_ = false;
    bool noMatch_ = false;
    std::int64_t rowid_ = 0;
    std::vector<Value> row_;  // stored values of the current row
    RowEditor editor_;
};

}  // namespace qv::db
