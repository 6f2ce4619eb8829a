/*
 * Database is a handle over a shared Connection: recordsets, repeated statements and transactions
 * each hold the same shared pointer. They may outlive the Database object, but every use fails
 * once it is closed. Every entry point goes through connection(), which raises DbError when there
 * is no connection or the engine handle is closed. The checking methods compare the file with what
 * the program expects: the required tables and their columns, the index catalogue against the real
 * indexes, and the list of schema objects.
 */
#include "Database.h"

#include "Connection.h"
#include "SqlRecordsets.h"
#include "Statement.h"
#include "TableRecordset.h"

namespace qv::db {

Database::Database() = default;
Database::Database(std::shared_ptr<Connection> conn) : conn_(std::move(conn)) {}
Database::~Database() { Close(); }
Database::Database(Database&&) noexcept = default;

// The current file is closed before the other's connection is taken, so the move does more than
// drop a reference.
Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        Close();
        conn_ = std::move(other.conn_);
    }
    return *this;
}

Database Database::Open(const QString& path, const QString& password, Access access)
{
    const auto mode = access == Access::ReadOnly ? Connection::Mode::OpenReadOnly : Connection::Mode::OpenExisting;
    return Database(std::make_shared<Connection>(path, password, mode));
}

Database Database::Create(const QString& path, const QString& password, const QString& schemaScript)
{
    auto conn = std::make_shared<Connection>(path, password, Connection::Mode::CreateNew);
    // The schema script runs as one exec and stops at its first failing statement.
    conn->execute(schemaScript);
    return Database(std::move(conn));
}

Connection& Database::connection() const
{
    if (!conn_)
        throw DbError(QStringLiteral("La base de données est fermée"));
    conn_->handle();  // raises when closed
    return *conn_;
}

Recordset Database::OpenTable(const QString& table)
{
    // Called only for its check, so a closed database raises before a recordset is built.
    connection();
    return Recordset(std::make_unique<TableRecordset>(conn_, table));
}

Recordset Database::OpenSnapshot(const Sql& sql, const Params& params)
{
    connection();
    return Recordset(std::make_unique<SnapshotRecordset>(conn_, sql, params));
}

Recordset Database::OpenDynaset(const Sql& sql, const Params& params)
{
    connection();
    return Recordset(std::make_unique<DynasetRecordset>(conn_, sql, params));
}

int Database::Execute(const Sql& sql, const Params& params)
{
    Statement s(connection(), sql.text());
    s.bindAll(params);
    return s.run();
}

RepeatedStatement Database::Prepare(const Sql& sql)
{
    connection();
    return RepeatedStatement(conn_, sql);
}

RepeatedStatement::RepeatedStatement(std::shared_ptr<Connection> conn, const Sql& sql)
    : conn_(std::move(conn)), statement_(std::make_unique<Statement>(*conn_, sql.text()))
{}

RepeatedStatement::~RepeatedStatement() = default;
RepeatedStatement::RepeatedStatement(RepeatedStatement&&) noexcept = default;
RepeatedStatement& RepeatedStatement::operator=(RepeatedStatement&&) noexcept = default;

int RepeatedStatement::run(const Params& params)
{
    conn_->handle();  // raises when closed
    // The reset lets a statement that has already run be bound and run again.
    sqlite3_reset(statement_->handle());
    statement_->bindAll(params);
    return statement_->run();
}

void Database::CreateQueryDef(const Sql& name, const Sql& selectSql)
{
    // A temporary view exists only for this connection and is never written to the file.
    Statement s(connection(),
                QStringLiteral("CREATE TEMP VIEW %1 AS %2").arg(quoteIdentifier(name.text()), selectSql.text()));
    s.run();
}

void Database::DeleteQueryDef(const Sql& name)
{
    // IF EXISTS makes deleting an absent query no error.
    Statement s(connection(), QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(quoteIdentifier(name.text())));
    s.run();
}

void Database::SetCurrentTournament(std::int64_t numconcours) { connection().currentTournament = numconcours; }

// An entry is served when some real index of the table starts with the wanted columns in the same
// order: (a, b) is served by an index on (a, b, c) but not by one on (b, a). A failure to find the
// table, the entry or a column becomes a problem line instead of stopping the check.
QStringList Database::CheckIndexCatalogue()
{
    Connection& conn = connection();
    QStringList problems;
    Statement entries(conn, QStringLiteral("SELECT table_name, index_name, columns FROM index_catalogue"));
    while (entries.step()) {
        const QString table = entries.column(0).toText(), index = entries.column(1).toText();
        const QString what = QStringLiteral("%1.%2").arg(table, index);
        try {
            const TableInfo& info = conn.table(table);
            const std::vector<int> wanted = conn.indexColumns(info, index);
            // A single-column entry on the rowid column needs no index.
            if (wanted.size() == 1 && wanted[0] == info.autoNumberColumn)
                continue;  // the rowid
            bool served = false;
            Statement list(conn, QStringLiteral("PRAGMA index_list(%1)").arg(quoteIdentifier(info.name)));
            while (!served && list.step()) {
                Statement columns(
                    conn, QStringLiteral("PRAGMA index_info(%1)").arg(quoteIdentifier(list.column(1).toText())));
                std::vector<int> have;
                while (columns.step())
                    have.push_back(info.columnIndex(columns.column(2).toText()));
                served = have.size() >= wanted.size() && std::equal(wanted.begin(), wanted.end(), have.begin());
            }
            if (!served)
                problems << QStringLiteral("%1 : aucun index de la base ne le sert").arg(what);
        } catch (const DbError& e) {
            problems << QStringLiteral("%1 : %2").arg(what, e.message());
        }
    }
    return problems;
}

// Each expected table must exist (no columns counts as absent), must have every expected column
// (ignoring case) and must have no others. The first problem raises.
void Database::CheckTables(const std::vector<TableColumns>& expected)
{
    Connection& conn = connection();
    for (const TableColumns& table : expected) {
        QStringList found;
        Statement columns(conn, QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table.table)));
        while (columns.step())
            found << columns.column(1).toText();
        if (found.isEmpty())
            throw DbError(QStringLiteral("%1 : la table %2 est absente").arg(conn.path(), table.table));
        for (const QString& column : table.columns)
            if (!found.contains(column, Qt::CaseInsensitive))
                throw DbError(
                    QStringLiteral("%1 : il manque le champ %2 à la table %3").arg(conn.path(), column, table.table));
        // All the expected columns are already found at this point, so a larger count means the
        // table has unknown columns.
        if (found.size() != table.columns.size())
            throw DbError(QStringLiteral("%1 : la table %2 a des champs inconnus").arg(conn.path(), table.table));
    }
}

// Ordering by rowid keeps the order of creation; objects without SQL text get an empty string.
Schema Database::SchemaObjects()
{
    Schema schema;
    Statement objects(connection(),
                      QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"));
    while (objects.step()) {
        const Value sql = objects.column(3);
        schema.push_back({objects.column(0).toText(), objects.column(1).toText(), objects.column(2).toText(),
                          sql.isNull() ? QString() : sql.toText()});
    }
    return schema;
}

void Database::Close()
{
    // Closing the shared connection ends it for every recordset and transaction that holds it, not
    // just for this handle.
    if (conn_)
        conn_->close();
    conn_.reset();
}

bool Database::isOpen() const { return conn_ && conn_->isOpen(); }

bool Database::ReadOnly() const { return conn_ && conn_->readOnly(); }

// The savepoint opens at construction; unless commit is called, the destructor rolls it back.
Transaction::Transaction(Database& db) : conn_(db.conn_) { db.connection().begin(); }

Transaction::~Transaction()
{
    // After commit, or once the connection has been closed, there is nothing left to roll back.
    if (done_ || !conn_->isOpen())
        return;
    try {
        // A destructor must not throw, so a DbError from the rollback is swallowed.
        conn_->rollback();
    } catch (const DbError&) {
        // The engine has already rolled the transaction back.
    }
}

void Transaction::commit()
{
    // A second commit raises instead of releasing a savepoint that may belong to an outer
    // transaction.
    if (done_)
        throw DbError(QStringLiteral("Transaction déjà terminée"));
    conn_->commit();
    done_ = true;
}

}  // namespace qv::db
