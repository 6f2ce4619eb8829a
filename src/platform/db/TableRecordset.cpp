/*
 * Implements a table cursor that holds only the rowid and stored values of its current row, and
 * reaches every other row through a fresh one-row query. positionOn builds "SELECT rowid, columns
 * FROM table", then a condition, then "ORDER BY index columns, rowid LIMIT 1". moveFirst uses no
 * condition, moveNext asks for the first row whose (index columns, rowid) tuple is greater than
 * the current one, and seek matches the index prefix with = or a tuple >=. Edits go through a
 * RowEditor, which every move, seek or index change cancels.
 */
#include "TableRecordset.h"

#include "DbError.h"
#include "Statement.h"

namespace qv::db {

TableRecordset::TableRecordset(std::shared_ptr<Connection> c, const QString& table)
    : RecordsetImpl(std::move(c)), info_(&conn->table(table))
{
    // Opening positions the cursor on the first row, so eof is valid at once.
    moveFirst();
}

QString TableRecordset::selectColumns() const
{
    QString sql = QStringLiteral("SELECT rowid");
    for (const ColumnInfo& c : info_->columns)
        sql += u',' + quoteIdentifier(c.name);
    return sql + QStringLiteral(" FROM ") + quoteIdentifier(info_->name);
}

QString TableRecordset::orderBy() const
{
    QString sql = QStringLiteral(" ORDER BY ");
    for (int p : order_)
        sql += quoteIdentifier(info_->columns[p].name) + u',';
    // Appending rowid makes the order total, so rows with equal index keys are still visited once
    // each, in rowid order.
    return sql + QStringLiteral("rowid LIMIT 1");
}

bool TableRecordset::positionOn(const QString& condition, const std::vector<Value>& params)
{
    // The SQL depends only on the shape of the condition and on order_, not on the values, so the
    // connection can cache it; the values go in as parameters.
    Statement s(*conn, conn->cached(selectColumns() + condition + orderBy()));
    s.bindAll(params);
    deleted_ = false;
    if (!s.step()) {
        atRow_ = false;
        row_.clear();
        return false;
    }
    atRow_ = true;
    rowid_ = s.column(0).toLong();
    // Column 0 is the rowid, so field i is read from result column i + 1.
    row_.resize(info_->columns.size());
    for (std::size_t i = 0; i < row_.size(); ++i)
        row_[i] = s.column(static_cast<int>(i) + 1);
    return true;
}

void TableRecordset::reloadCurrent()
{
    Statement s(*conn, conn->cached(selectColumns() + QStringLiteral(" WHERE rowid = ?")));
    s.bind(1, Value(rowid_));
    deleted_ = !s.step();  // gone: the cursor keeps its place for MoveNext
    if (deleted_)
        return;
    for (std::size_t i = 0; i < row_.size(); ++i)
        row_[i] = s.column(static_cast<int>(i) + 1);
}

void TableRecordset::requireRow() const
{
    checkUsable();
    if (!atRow_)
        noCurrentRow();
    if (deleted_)
        throw DbError(QStringLiteral("L'enregistrement en cours a été supprimé"));
}

void TableRecordset::index(const QString& name)
{
    checkUsable();
    // Changing the index replaces the order and returns the cursor to the first row in that order.
    order_ = conn->indexColumns(*info_, name);
    editor_.cancel();
    moveFirst();
}

void TableRecordset::seek(const QString& op, const std::vector<Value>& keys)
{
    checkUsable();
    if (order_.empty())
        throw DbError(QStringLiteral("Seek sans index"));
    if (op != u"=" && op != u">=")
        throw DbError(QStringLiteral("Seek : comparaison non prise en charge « %1 »").arg(op));
    // The keys must fill a prefix of the index: one or two values for a two-column index.
    if (keys.empty() || keys.size() > order_.size())
        throw DbError(
            QStringLiteral("Seek : %1 valeurs pour un index de %2 champs").arg(keys.size()).arg(order_.size()));
    editor_.cancel();
    noMatch_ = true;
    atRow_ = false;
    std::vector<Value> params;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // noMatch_ and atRow_ are already set above, so a Null key leaves the cursor at EOF with
        // no match.
        if (keys[i].isNull())
            return;  // Null never matches
        // This copy of the column, with notNull and maxLength cleared, is what toStorage receives,
        // so the key is converted the way that column stores values but without those two
        // settings.
        ColumnInfo column = info_->columns[order_[i]];
        column.notNull = false;
        column.maxLength = 0;
        params.push_back(toStorage(column, keys[i]));
    }
    QString condition;
    if (op == u"=") {
        for (std::size_t i = 0; i < keys.size(); ++i)
            condition += (i ? QStringLiteral(" AND ") : QStringLiteral(" WHERE "))
                         + quoteIdentifier(info_->columns[order_[i]].name) + QStringLiteral(" = ?");
    } else {
        QString names, marks;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i) {
                names += u',';
                marks += u',';
            }
            names += quoteIdentifier(info_->columns[order_[i]].name);
            marks += u'?';
        }
        // The row-value comparison orders tuples from left to right: (a,b) >= (1,5) holds for a =
        // 2 whatever b is, and for a = 1 only when b >= 5.
        condition = QStringLiteral(" WHERE (%1) >= (%2)").arg(names, marks);
    }
    noMatch_ = !positionOn(condition, params);
}

bool TableRecordset::noMatch() const
{
    checkUsable();
    return noMatch_;
}

bool TableRecordset::eof() const
{
    checkUsable();
    return !atRow_;
}

void TableRecordset::moveFirst()
{
    checkUsable();
    editor_.cancel();
    positionOn(QString(), {});
}

void TableRecordset::moveNext()
{
    checkUsable();
    if (!atRow_)
        noCurrentRow();
    editor_.cancel();
    if (order_.empty()) {
        // With no index, the rowid alone orders the rows.
        positionOn(QStringLiteral(" WHERE rowid > ?"), {Value(rowid_)});
        return;
    }
    QString names, marks;
    std::vector<Value> params;
    for (int p : order_) {
        names += quoteIdentifier(info_->columns[p].name) + u',';
        marks += QStringLiteral("?,");
        // row_ holds stored values, so the comparison is made against what the database holds, not
        // against converted field values.
        params.push_back(row_[p]);
    }
    params.push_back(Value(rowid_));
    // For index (a) and a current row with a = 3 and rowid 10, this reads WHERE ("a",rowid) >
    // (?,?) with 3 and 10. It finds the next row even if the current one has since been changed or
    // deleted.
    positionOn(QStringLiteral(" WHERE (%1rowid) > (%2?)").arg(names, marks), params);
}

int TableRecordset::recordCount()
{
    checkUsable();
    // Counts the whole table, whatever the index or the cursor's position.
    Statement s(*conn, conn->cached(QStringLiteral("SELECT count(*) FROM ") + quoteIdentifier(info_->name)));
    s.step();
    return static_cast<int>(s.column(0).toLong());
}

int TableRecordset::fieldCount() const
{
    checkUsable();
    return static_cast<int>(info_->columns.size());
}

QString TableRecordset::fieldName(int position) const
{
    checkUsable();
    return info_->columns.at(position).name;
}

int TableRecordset::fieldIndex(const QString& name) const
{
    checkUsable();
    return info_->columnIndex(name);
}

Value TableRecordset::field(int position) const
{
    checkUsable();
    // While an add or edit is pending, fields are read from the editor, so the caller sees its own
    // unsaved values even with no current row.
    if (editor_.active())
        return editor_.get(*info_, position);
    requireRow();
    return fromStorage(info_->columns[position].kind, row_[position]);
}

void TableRecordset::setField(int position, const Value& value)
{
    checkUsable();
    editor_.set(*info_, position, value);
}

void TableRecordset::addNew()
{
    checkUsable();
    editor_.startAdding(*conn, *info_);
}

void TableRecordset::edit()
{
    requireRow();
    reloadCurrent();  // edit what the row holds now, not what it held when read
    // The reload may have found the row gone, so the check is repeated before editing.
    requireRow();
    editor_.startEditing(rowid_, row_);
}

void TableRecordset::update()
{
    checkUsable();
    // The mode is read before store runs, so whether to reload depends on the state the update
    // started in.
    const bool editing = editor_.mode() == RowEditor::Mode::Editing;
    editor_.store(*conn, *info_);
    if (editing)
        reloadCurrent();  // its key may have moved it in the index
}

void TableRecordset::cancelUpdate()
{
    checkUsable();
    editor_.cancel();
}

void TableRecordset::deleteRow()
{
    requireRow();
    editor_.cancel();
    Statement s(*conn,
                conn->cached(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(info_->name))));
    s.bind(1, Value(rowid_));
    s.run();
    // The cursor stays on the deleted rowid so that moveNext still finds the row after it; field
    // reads raise until the cursor moves.
    deleted_ = true;
}

}  // namespace qv::db
