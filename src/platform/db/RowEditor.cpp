#include "RowEditor.h"

#include "DbError.h"
#include "Statement.h"

namespace qv::db {

void RowEditor::startAdding(Connection& conn, const TableInfo& table) {
    values_.clear();
    for (const ColumnInfo& c : table.columns) values_.push_back(c.defaultValue);
    assigned_.assign(table.columns.size(), false);
    rowid_ = 0;
    if (table.autoNumberColumn >= 0) {
        rowid_ = conn.reserveAutoNumber(table);
        values_[table.autoNumberColumn] = Value(rowid_);
        assigned_[table.autoNumberColumn] = true;
    }
    mode_ = Mode::Adding;
}

void RowEditor::startEditing(std::int64_t rowid, std::vector<Value> stored) {
    values_ = std::move(stored);
    assigned_.assign(values_.size(), false);
    rowid_ = rowid;
    mode_ = Mode::Editing;
}

void RowEditor::set(const TableInfo& table, int column, const Value& value) {
    if (!active()) throw DbError(QStringLiteral("Mise à jour sans AddNew ni Edit"));
    const ColumnInfo& c = table.columns[column];
    if (c.kind == ColumnKind::AutoNumber)
        throw DbError(QStringLiteral("Le champ %1 est numéroté automatiquement").arg(c.name));
    values_[column] = toStorage(c, value);
    assigned_[column] = true;
}

Value RowEditor::get(const TableInfo& table, int column) const {
    return fromStorage(table.columns[column].kind, values_[column]);
}

std::int64_t RowEditor::store(Connection& conn, const TableInfo& table) {
    if (!active()) throw DbError(QStringLiteral("Mise à jour sans AddNew ni Edit"));
    std::vector<Value> params;
    QString sql;
    if (mode_ == Mode::Adding) {
        QString names, marks;
        for (std::size_t i = 0; i < values_.size(); ++i) {
            if (!assigned_[i]) continue;  // the engine's default applies
            if (!params.empty()) { names += u','; marks += u','; }
            names += quoteIdentifier(table.columns[i].name);
            marks += u'?';
            params.push_back(values_[i]);
        }
        sql = params.empty()
                  ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(table.name))
                  : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteIdentifier(table.name), names, marks);
    } else {
        QString sets;
        for (std::size_t i = 0; i < values_.size(); ++i) {
            if (!assigned_[i]) continue;
            if (!params.empty()) sets += u',';
            sets += quoteIdentifier(table.columns[i].name) + QStringLiteral(" = ?");
            params.push_back(values_[i]);
        }
        if (params.empty()) {
            cancel();
            return rowid_;
        }
        params.push_back(Value(rowid_));
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoteIdentifier(table.name), sets);
    }
    Statement s(conn, conn.cached(sql));
    s.bindAll(params);
    if (s.run() == 0) throw DbError(QStringLiteral("L'enregistrement à modifier a été supprimé"));
    const std::int64_t rowid = mode_ == Mode::Adding ? sqlite3_last_insert_rowid(conn.handle()) : rowid_;
    cancel();
    return rowid;
}

void RowEditor::cancel() {
    mode_ = Mode::None;
    values_.clear();
    assigned_.clear();
}

}  // namespace qv::db
