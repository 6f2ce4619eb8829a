#pragma once
// The data layer: a DAO-like face over SQLCipher. One Database is the program's
// connection; recordsets are opened from it for one operation.
//
//   auto rs = bdd.OpenTable("Engages");
//   rs.Index("Key1");
//   rs.Seek("=", {numconcours, codeJ});
//   if (!rs.NoMatch()) { rs.Edit(); rs["tireur"] = true; rs.Update(); }
//
//   auto snap = bdd.OpenSnapshot(Sql("select count(*) as n from Engages where concours=") << n);
//   auto found = bdd.OpenSnapshot("select * from Joueurs where Nom=?", {nom});
//
// Text compares as letter case does not matter and accents do (collation NOCASE on the
// text columns, replaced by a French comparison); SQL may call isnumeric(x) and numconcours_courant().

#include "DbError.h"
#include "Files.h"
#include "InstalledTables.h"
#include "Schema.h"
#include "Sql.h"
#include "Value.h"

#include <QString>
#include <QStringList>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <vector>

// <cstdio> defines EOF as a macro, which would swallow Recordset::EOF(); it is included
// above so that no later include defines it again. Use std::char_traits<char>::eof() instead.
#undef EOF

namespace qv::db {

class Connection;  // private engine state shared by the database and its recordsets
struct RecordsetImpl;

using Params = std::vector<Value>;

// A field of the current row: read it, or assign it between AddNew/Edit and Update. A write
// is checked against the column (16/32-bit range, number, date, 0/1, text length): a value
// that does not fit raises DbError and is not kept.
class FieldRef {
public:
    FieldRef(RecordsetImpl* rs, int position) : rs_(rs), position_(position) {}
    Value value() const;
    operator Value() const { return value(); }  // NOLINT
    FieldRef& operator=(const Value& v);
    FieldRef& operator=(const FieldRef& other) { return *this = other.value(); }
    bool isNull() const { return value().isNull(); }
    std::int64_t toLong() const { return value().toLong(); }
    int toInt() const { return value().toInt(); }
    double toDouble() const { return value().toDouble(); }
    QString toText() const { return value().toText(); }
    QDate toDate() const { return value().toDate(); }
    bool toBool() const { return value().toBool(); }
    std::optional<QString> optText() const { return value().optText(); }
    std::optional<std::int64_t> optLong() const { return value().optLong(); }

private:
    RecordsetImpl* rs_;
    int position_;
};

class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Table recordsets only.
    void Index(const QString& name);                                  // a logical index of this table
    void Seek(const QString& op, std::initializer_list<Value> keys);  // "=" or ">="; a key prefix is fine
    void Seek(const QString& op, const std::vector<Value>& keys);
    bool NoMatch() const;

    // Navigation (all kinds). A table recordset walks in its current index's order, ties in
    // the order the rows were added (rowid order when no index is set); after a seek, MoveNext
    // walks on past the key. Snapshots and dynasets walk in the order of their SQL.
    bool EOF() const;
    void MoveFirst();
    void MoveNext();
    int RecordCount();  // rows of the recordset (tables: of the table now)

    // Fields by name (case-insensitive; "table.column" in a join) or by position.
    FieldRef operator[](const QString& name);
    FieldRef operator[](const char* name) { return (*this)[QString::fromUtf8(name)]; }
    FieldRef operator[](int position);
    int FieldCount() const;
    QString FieldName(int position) const;

    // Changes (table recordsets and dynasets). The auto-numbered column is readable right
    // after AddNew; an AddNew abandoned without Update leaves no row. After Update of a new
    // row the current row is the one current before AddNew.
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();

    void Close();
    bool isOpen() const;

private:
    friend class Database;
    friend class FieldRef;
    explicit Recordset(std::unique_ptr<RecordsetImpl> impl);
    RecordsetImpl& impl() const;
    std::unique_ptr<RecordsetImpl> impl_;
};

class Database;
class Statement;

// One statement run again and again with new parameters, prepared once: the rows of a batch,
// written inside a transaction. Run after its database is closed, it raises DbError.
class RepeatedStatement {
public:
    ~RepeatedStatement();
    RepeatedStatement(RepeatedStatement&&) noexcept;
    RepeatedStatement& operator=(RepeatedStatement&&) noexcept;
    RepeatedStatement(const RepeatedStatement&) = delete;
    RepeatedStatement& operator=(const RepeatedStatement&) = delete;

    int run(const Params& params);  // rows affected

private:
    friend class Database;
    RepeatedStatement(std::shared_ptr<Connection> conn, const Sql& sql);
    std::shared_ptr<Connection> conn_;
    std::unique_ptr<Statement> statement_;
};

// All or nothing: commits on commit(), rolls back when destroyed without it. Nests.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    std::shared_ptr<Connection> conn_;
    bool done_ = false;
};

class Database {
public:
    Database();
    ~Database();  // closes
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;

    // Opens an existing file, shared, with its password. A missing file, a wrong password or a
    // file that is not a database raises DbError (a first read checks it). Opened read-only,
    // every change raises ReadOnlyError and leaves the file untouched.
    enum class Access {
        ReadWrite,
        ReadOnly
    };
    static Database Open(const QString& path, const QString& password, Access access = Access::ReadWrite);

    // For the build tool: makes a new file (refused when one exists) and runs the schema
    // script of the repository in it.
    static Database Create(const QString& path, const QString& password, const QString& schemaScript);

    Recordset OpenTable(const QString& table);
    Recordset OpenSnapshot(const Sql& sql, const Params& params = {});  // read-only, materialised now
    Recordset OpenDynaset(const Sql& sql, const Params& params = {});   // updatable, "select ... from" one table
    int Execute(const Sql& sql, const Params& params = {});             // rows affected
    RepeatedStatement Prepare(const Sql& sql);                          // to Execute many times

    // Query definitions of this session (temporary views). Creating an existing name raises;
    // deleting drops the session's definition of that name when there is one.
    void CreateQueryDef(const Sql& name, const Sql& selectSql);
    void DeleteQueryDef(const Sql& name);

    Transaction BeginTrans() { return Transaction(*this); }

    // The tournament that numconcours_courant() gives to SQL (the Doublons_* views): the one
    // just drawn. 0 until set.
    void SetCurrentTournament(std::int64_t numconcours);

    // Problems of the index catalogue: entries whose table or columns do not exist, or that
    // no index of the file (or the rowid) serves. Empty when sound.
    QStringList CheckIndexCatalogue();

    // Raises DbError, naming the file, when a table is missing or its columns are not these.
    void CheckTables(const std::vector<TableColumns>& expected);

    // Every table, index, view and trigger of the file, in the order they were made. The
    // session's query definitions are not part of it: they live only as long as the session.
    Schema SchemaObjects();

    void Close();  // every recordset of this connection becomes unusable
    bool isOpen() const;
    bool ReadOnly() const;  // opened read-only

private:
    friend class Transaction;
    friend void VerifyDatabase(const QString&, const QString&, const std::vector<TableColumns>&, Database*);
    explicit Database(std::shared_ptr<Connection> conn);
    Connection& connection() const;
    std::shared_ptr<Connection> conn_;
};

// A compact copy of src at dst (replaced when it exists) that opens with the same password;
// verified (integrity, tables and rows) before it takes dst's place.
void CompactDatabase(const QString& src, const QString& dst, const QString& password);

// Opens the file with the password and checks it: integrity check, the expected tables with
// their columns and, for a copy that is to take the place of `replaced`, the schema version of
// `replaced` (versionDifference) and its whole schema and nothing else (schemaDifference).
// Raises DbError, naming the file, when it does not verify.
void VerifyDatabase(const QString& path, const QString& password, const std::vector<TableColumns>& expected,
                    Database* replaced = nullptr);

}  // namespace qv::db
