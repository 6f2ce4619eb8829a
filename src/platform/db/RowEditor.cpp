/*
 * Holds one row's values in storage form, plus a flag per column for those that were set, from
 * startAdding or startEditing until store or cancel. store builds an INSERT or UPDATE that names
 * only the flagged columns, caches the prepared statement for each mode and flag pattern, binds
 * the values in column order and returns the rowid. A store that succeeds, or a cancel, puts the
 * editor back in Mode::None.
 */
#include "RowEditor.h"

#include "DbError.h"
#include "Statement.h"

#include <algorithm>

namespace qv::db {

void RowEditor::startAdding(Connection& conn, const TableInfo& table)
{
    values_.clear();
    // Defaults fill every slot so that get answers for columns not yet set, but unflagged slots
    // are never written and the engine's own default applies on insert.
    for (const ColumnInfo& c : table.columns)
        values_.push_back(c.defaultValue);
    assigned_.assign(table.columns.size(), false);
    rowid_ = 0;
    if (table.autoNumberColumn >= 0) {
        // The auto-number is taken at AddNew, so the program can read the new key before Update,
        // and it is flagged so the insert writes it explicitly.
        rowid_ = conn.reserveAutoNumber(table);
        values_[table.autoNumberColumn] = Value(rowid_);
        assigned_[table.autoNumberColumn] = true;
    }
    mode_ = Mode::Adding;
}

void RowEditor::startEditing(std::int64_t rowid, std::vector<Value> stored)
{
    values_ = std::move(stored);
    // Editing starts with no column flagged, so the UPDATE names only the columns changed since
    // Edit.
    assigned_.assign(values_.size(), false);
    rowid_ = rowid;
    mode_ = Mode::Editing;
}

void RowEditor::set(const TableInfo& table, int column, const Value& value)
{
    if (!active())
        throw DbError(QStringLiteral("Mise à jour sans AddNew ni Edit"));
    // column must be a valid index of table.columns; it is not checked here. Auto-number columns
    // refuse writes whether adding or editing.
    const ColumnInfo& c = table.columns[column];
    if (c.kind == ColumnKind::AutoNumber)
        throw DbError(QStringLiteral("Le champ %1 est numéroté automatiquement").arg(c.name));
    values_[column] = toStorage(c, value);
    assigned_[column] = true;
}

Value RowEditor::get(const TableInfo& table, int column) const
{
    return fromStorage(table.columns[column].kind, values_[column]);
}

QString RowEditor::statementFor(const TableInfo& table) const
{
    QString names, marks, sets;
    // Example: with columns A and C flagged on table T, editing gives "UPDATE T SET A = ?,C = ?
    // WHERE rowid = ?" and adding gives "INSERT INTO T (A,C) VALUES (?,?)", with names quoted by
    // quoteIdentifier.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (!assigned_[i])
            continue;  // an added row takes the engine's default there
        const QString name = quoteIdentifier(table.columns[i].name);
        if (!marks.isEmpty()) {
            names += u',';
            marks += u',';
            sets += u',';
        }
        names += name;
        marks += u'?';
        sets += name + QStringLiteral(" = ?");
    }
    if (mode_ == Mode::Editing)
        return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoteIdentifier(table.name), sets);
    // An add with nothing flagged (no auto-number and no column set) inserts a row made only of
    // engine defaults.
    if (marks.isEmpty())
        return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(table.name));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteIdentifier(table.name), names, marks);
}

std::int64_t RowEditor::store(Connection& conn, const TableInfo& table)
{
    if (!active())
        throw DbError(QStringLiteral("Mise à jour sans AddNew ni Edit"));
    const bool editing = mode_ == Mode::Editing;
    // An Edit that changed nothing writes nothing and returns the same rowid.
    if (editing && std::none_of(assigned_.begin(), assigned_.end(), [](bool b) { return b; })) {
        cancel();
        return rowid_;
    }
    // The key is the mode plus the flag vector, so the rows of a batch that set the same columns
    // reuse one prepared statement.
    sqlite3_stmt*& cached = statements_[{mode_, assigned_}];
    if (!cached)
        cached = conn.cached(statementFor(table));
    Statement s(conn, cached);
    // Parameters are numbered from 1 in column order, matching the order statementFor used; the
    // rowid binds last for the WHERE clause.
    int position = 1;
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (assigned_[i])
            s.bind(position++, values_[i]);
    if (editing)
        s.bind(position, Value(rowid_));
    // A run reporting no row changed is taken to mean that the row being changed is gone.
    if (s.run() == 0)
        throw DbError(QStringLiteral("L'enregistrement à modifier a été supprimé"));
    // The last insert rowid is read on the same connection straight after the insert, before
    // anything else on it can insert.
    const std::int64_t rowid = editing ? rowid_ : sqlite3_last_insert_rowid(conn.handle());
    // When store throws it never reaches this line, so the editor stays active and the caller may
    // change values and Update again, or CancelUpdate.
    cancel();
    return rowid;
}

void RowEditor::cancel()
{
    mode_ = Mode::None;
    values_.clear();
    assigned_.clear();
}

}  // namespace qv::db
