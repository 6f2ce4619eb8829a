/*
 * Wraps one SQLite prepared statement. The constructor compiles exactly one statement or raises,
 * bind and bindAll map each Value type onto a SQLite bind call, step and run drive execution, and
 * the column accessors read the current row back as Values. SQLite failures are handed to the
 * connection's fail. On destruction an owned statement is finalised, while a cached one is reset
 * and its bindings cleared so the next borrower finds it fresh.
 */
#include "Statement.h"

#include "Connection.h"
#include "DbError.h"

namespace qv::db {

// Doubling each inner double quote keeps the name a single identifier: a"b becomes "a""b".
QString quoteIdentifier(const QString& name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

Statement::Statement(Connection& conn, const QString& sql) : conn_(conn)
{
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    // Passing the byte length means SQLite needs no terminator scan; tail is left pointing just
    // past the first statement.
    const int rc = sqlite3_prepare_v2(conn.handle(), text.constData(), static_cast<int>(text.size()), &stmt_, &tail);
    if (rc != SQLITE_OK)
        conn.fail(rc);
    // Text holding only comments or whitespace compiles to no statement and leaves stmt_ null.
    if (!stmt_)
        throw DbError(QStringLiteral("Instruction SQL vide"));
    // Anything but whitespace after the first statement is a second statement that would otherwise
    // be ignored. It is finalised here because the destructor does not run for a constructor that
    // throws.
    if (tail && QByteArray(tail).trimmed().size() > 0) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DbError(QStringLiteral("Une seule instruction SQL à la fois"));
    }
}

Statement::Statement(Connection& conn, sqlite3_stmt* cached) : conn_(conn), stmt_(cached), owned_(false) {}

Statement::~Statement()
{
    if (!stmt_)
        return;
    if (owned_) {
        sqlite3_finalize(stmt_);
    } else {
        // Reset and cleared so the connection's cache hands the statement out with no pending row
        // and no old parameters.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
}

void Statement::bind(int position, const Value& v)
{
    int rc = SQLITE_OK;
    switch (v.type()) {
    case Value::Type::Null:
        rc = sqlite3_bind_null(stmt_, position);
        break;
    case Value::Type::Integer:
    // Booleans are stored as the integers 1 and 0.
    case Value::Type::Boolean:
        rc = sqlite3_bind_int64(stmt_, position, v.toLong());
        break;
    case Value::Type::Double:
        rc = sqlite3_bind_double(stmt_, position, v.toDouble());
        break;
    case Value::Type::Text:
    // Dates bind as their ISO text from toText. SQLITE_TRANSIENT makes SQLite copy the bytes
    // because t dies at the end of this case.
    case Value::Type::Date: {
        const QByteArray t = v.toText().toUtf8();
        rc = sqlite3_bind_text(stmt_, position, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK)
        conn_.fail(rc);
}

void Statement::bindAll(const std::vector<Value>& values, int first)
{
    // With first = 1 and three values the last position is 3, which must not exceed the
    // statement's parameter count.
    if (static_cast<int>(values.size()) + first - 1 > sqlite3_bind_parameter_count(stmt_))
        throw DbError(QStringLiteral("Trop de paramètres pour l'instruction SQL"));
    for (std::size_t i = 0; i < values.size(); ++i)
        bind(first + static_cast<int>(i), values[i]);
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Resetting after an error leaves the statement usable again, which matters for cached ones.
    sqlite3_reset(stmt_);
    conn_.fail(rc);
}

int Statement::run()
{
    while (step()) {
    }
    // sqlite3_changes counts the rows changed by the most recent INSERT, UPDATE or DELETE on this
    // connection.
    return sqlite3_changes(conn_.handle());
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }

QString Statement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

QString Statement::declaredType(int i) const { return QString::fromUtf8(sqlite3_column_decltype(stmt_, i)); }

QString Statement::originTable(int i) const { return QString::fromUtf8(sqlite3_column_table_name(stmt_, i)); }

QString Statement::originColumn(int i) const { return QString::fromUtf8(sqlite3_column_origin_name(stmt_, i)); }

Value Statement::column(int i) const
{
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(stmt_, i));
    case SQLITE_NULL:
        return Value();
    // Text and blobs both come back as UTF-8 text; the byte count keeps any embedded zero bytes.
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        return Value(QString::fromUtf8(text, sqlite3_column_bytes(stmt_, i)));
    }
    }
}

}  // namespace qv::db
