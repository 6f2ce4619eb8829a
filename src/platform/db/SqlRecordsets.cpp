/*
 * Two recordsets over an SQL query. The snapshot runs the query once and keeps every value in one
 * flat array, read by row and column. The dynaset puts rowid in front of the SELECT list, keeps
 * only the rowids and the values of columns not from its one base table, and rereads the current
 * base row by rowid on each move, so it sees later changes and deletions. Its AddNew, Edit and
 * Update go through a RowEditor, and its Delete runs a DELETE on the base table. Both share
 * ResultRecordset's column list and case-insensitive lookup.
 */
#include "SqlRecordsets.h"

#include "DbError.h"
#include "Statement.h"

#include <stdexcept>

namespace qv::db {
namespace {

std::vector<ResultColumn> describe(const Statement& s, int first)
{
    // first skips leading columns; the dynaset passes 1 to leave out the rowid it added, so
    // positions match the caller's SELECT list.
    std::vector<ResultColumn> columns;
    for (int i = first; i < s.columnCount(); ++i)
        columns.push_back(
            {s.columnName(i), s.originTable(i), s.originColumn(i), kindOfDeclaredType(s.declaredType(i))});
    return columns;
}

// By name, case-insensitive; "table.column" picks a column of that table in a join.
int findColumn(const std::vector<ResultColumn>& columns, const QString& name)
{
    // An exact name match wins. Otherwise, in a join of Joueurs and Engages, "Engages.tireur"
    // picks the tireur column whose origin table is Engages, while plain "tireur" gives the first
    // column of that name.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    const int dot = name.indexOf(u'.');
    // dot > 0 means a name that starts with a dot is never read as a table prefix.
    if (dot > 0) {
        const QString table = name.left(dot), column = name.mid(dot + 1);
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].originTable.compare(table, Qt::CaseInsensitive) == 0
                && columns[i].originColumn.compare(column, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
    }
    return -1;
}

// "SELECT list FROM table ..." becomes "SELECT rowid, list FROM table ...".
QString withRowid(const QString& sql)
{
    const QString t = sql.trimmed();
    // The startsWith test ensures at least 6 characters, and the size test comes before t[6], so
    // "select" alone is refused without reading past the end. A query that opens with anything but
    // SELECT and whitespace is refused.
    if (!t.startsWith(QStringLiteral("select"), Qt::CaseInsensitive) || t.size() < 7 || !t[6].isSpace())
        throw DbError(QStringLiteral("Un dynaset s'ouvre sur une requête SELECT"));
    const QString rest = t.mid(7).trimmed();
    // DISTINCT must follow SELECT directly, so putting rowid in front of it would not be valid
    // SQL.
    if (rest.startsWith(QStringLiteral("distinct"), Qt::CaseInsensitive))
        throw DbError(QStringLiteral("Un dynaset ne peut pas être DISTINCT"));
    // Example: "select Nom, Prenom from Joueurs" becomes "SELECT rowid, Nom, Prenom from Joueurs".
    return QStringLiteral("SELECT rowid, ") + rest;
}

}  // namespace

int ResultRecordset::fieldCount() const
{
    checkUsable();
    return static_cast<int>(columns_.size());
}

QString ResultRecordset::fieldName(int position) const
{
    checkUsable();
    return columns_.at(position).name;
}

int ResultRecordset::fieldIndex(const QString& name) const
{
    checkUsable();
    return findColumn(columns_, name);
}

SnapshotRecordset::SnapshotRecordset(std::shared_ptr<Connection> c, const Sql& sql, const std::vector<Value>& params)
    : ResultRecordset(std::move(c))
{
    Statement s(*conn, sql.text());
    s.bindAll(params);
    columns_ = describe(s, 0);
    // Values are stored row after row with columns_.size() per row: with 3 columns, row 2 column 1
    // sits at 2*3+1 = 7.
    while (s.step()) {
        for (std::size_t i = 0; i < columns_.size(); ++i)
            values_.push_back(fromStorage(columns_[i].kind, s.column(static_cast<int>(i))));
        ++rows_;
    }
}

bool SnapshotRecordset::eof() const
{
    checkUsable();
    return current_ >= rows_;
}

void SnapshotRecordset::moveFirst()
{
    checkUsable();
    current_ = 0;
}

void SnapshotRecordset::moveNext()
{
    checkUsable();
    // Stepping onto the end (current_ == rows_) is allowed, which is how eof becomes true;
    // stepping past it raises.
    if (current_ >= rows_)
        noCurrentRow();
    ++current_;
}

int SnapshotRecordset::recordCount()
{
    checkUsable();
    return static_cast<int>(rows_);
}

Value SnapshotRecordset::field(int position) const
{
    checkUsable();
    if (current_ >= rows_)
        noCurrentRow();
    if (position < 0 || static_cast<std::size_t>(position) >= columns_.size())
        throw std::out_of_range("snapshot field");
    return values_[current_ * columns_.size() + static_cast<std::size_t>(position)];
}

DynasetRecordset::DynasetRecordset(std::shared_ptr<Connection> c, const Sql& sql, const std::vector<Value>& params)
    : ResultRecordset(std::move(c))
{
    Statement s(*conn, withRowid(sql.text()));
    s.bindAll(params);
    // The added rowid column must trace back to a table, and that table becomes the one the
    // dynaset rereads and writes.
    if (s.originTable(0).isEmpty())
        throw DbError(QStringLiteral("Un dynaset porte sur une seule table"));
    info_ = &conn->table(s.originTable(0));
    columns_ = describe(s, 1);
    for (const ResultColumn& column : columns_) {
        const bool fromBase = column.originTable.compare(info_->name, Qt::CaseInsensitive) == 0;
        // base_ maps each result position to its column in the base table, or to -1 for a computed
        // column or one from another table.
        base_.push_back(fromBase ? info_->columnIndex(column.originColumn) : -1);
    }
    while (s.step()) {
        rowids_.push_back(s.column(0).toLong());
        std::vector<Value> computed;
        for (std::size_t i = 0; i < columns_.size(); ++i)
            computed.push_back(base_[i] < 0 ? fromStorage(columns_[i].kind, s.column(static_cast<int>(i) + 1))
                                            : Value());
        computed_.push_back(std::move(computed));
    }
    // Loads the first row at once; with no rows, readCurrent only clears.
    readCurrent();
}

void DynasetRecordset::readCurrent()
{
    deleted_ = false;
    row_.clear();
    if (current_ >= rowids_.size())
        return;
    // Every base column is read, not only the selected ones, because Edit hands the whole stored
    // row to the RowEditor. The text is the same for every row, so conn->cached can reuse it.
    QString sql = QStringLiteral("SELECT rowid");
    for (const ColumnInfo& column : info_->columns)
        sql += u',' + quoteIdentifier(column.name);
    sql += QStringLiteral(" FROM %1 WHERE rowid = ?").arg(quoteIdentifier(info_->name));
    Statement s(*conn, conn->cached(sql));
    s.bind(1, Value(rowids_[current_]));
    // A missing rowid marks the row deleted instead of raising, so navigation carries on past rows
    // deleted elsewhere; reading such a row raises through requireRow.
    if (!s.step()) {
        deleted_ = true;  // deleted since the dynaset was opened
        return;
    }
    for (std::size_t i = 0; i < info_->columns.size(); ++i)
        row_.push_back(s.column(static_cast<int>(i) + 1));
}

void DynasetRecordset::requireRow() const
{
    checkUsable();
    if (current_ >= rowids_.size())
        noCurrentRow();
    if (deleted_)
        throw DbError(QStringLiteral("L'enregistrement en cours a été supprimé"));
}

int DynasetRecordset::baseColumn(int position) const
{
    const int column = base_.at(position);
    if (column < 0)
        throw DbError(QStringLiteral("Le champ %1 ne peut pas être modifié").arg(columns_[position].name));
    return column;
}

bool DynasetRecordset::eof() const
{
    checkUsable();
    return current_ >= rowids_.size();
}

void DynasetRecordset::moveFirst()
{
    checkUsable();
    // Moving drops any pending AddNew or Edit without writing it.
    editor_.cancel();
    current_ = 0;
    readCurrent();
}

void DynasetRecordset::moveNext()
{
    checkUsable();
    if (current_ >= rowids_.size())
        noCurrentRow();
    editor_.cancel();
    ++current_;
    readCurrent();
}

int DynasetRecordset::recordCount()
{
    checkUsable();
    return static_cast<int>(rowids_.size());
}

Value DynasetRecordset::field(int position) const
{
    checkUsable();
    const int column = base_.at(position);
    // During AddNew or Edit, base columns read the pending values even with no current row (AddNew
    // at eof), which is why the editor is checked before requireRow.
    if (editor_.active() && column >= 0)
        return editor_.get(*info_, column);
    requireRow();
    if (column < 0)
        return computed_[current_][position];
    return fromStorage(info_->columns[column].kind, row_[column]);
}

void DynasetRecordset::setField(int position, const Value& value)
{
    checkUsable();
    editor_.set(*info_, baseColumn(position), value);
}

void DynasetRecordset::addNew()
{
    checkUsable();
    editor_.startAdding(*conn, *info_);
}

void DynasetRecordset::edit()
{
    // The row is reread so the editor starts from what is stored now; the second requireRow
    // catches a deletion since the last move.
    requireRow();
    readCurrent();
    requireRow();
    editor_.startEditing(rowids_[current_], row_);
}

void DynasetRecordset::update()
{
    checkUsable();
    const bool adding = editor_.mode() == RowEditor::Mode::Adding;
    const std::int64_t rowid = editor_.store(*conn, *info_);
    // An added row gets an empty computed row, so its computed columns read as empty Values;
    // current_ does not move to it.
    if (adding) {  // an added row joins the end of the dynaset
        rowids_.push_back(rowid);
        computed_.emplace_back(columns_.size());
    }
    // Rereads the current row so stored changes show in it.
    readCurrent();
}

void DynasetRecordset::cancelUpdate()
{
    checkUsable();
    editor_.cancel();
}

void DynasetRecordset::deleteRow()
{
    requireRow();
    editor_.cancel();
    Statement s(*conn,
                conn->cached(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(info_->name))));
    s.bind(1, Value(rowids_[current_]));
    s.run();
    // The rowid stays in the list, so RecordCount still counts the deleted row, and reading it
    // raises until the cursor moves on.
    deleted_ = true;
}

}  // namespace qv::db
