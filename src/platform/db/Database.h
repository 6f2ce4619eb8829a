#pragma once
// The data layer: a DAO-like face over SQLCipher. One Database is the program's
// connection; recordsets are opened from it for one operation.
//
//   auto rs = bdd.OpenTable("Engages");
//   rs.Index("Key1");
//   rs.Seek("=", {numconcours, codeJ});
//   if (!rs.NoMatch()) { rs.Edit(); rs["tireur"] = true; rs.Update(); }
//
//   auto snap = bdd.OpenSnapshot("select count(*) as n from Engages where concours=" << n);
//   auto found = bdd.OpenSnapshot("select * from Joueurs where Nom=?", {nom});

#include "DbError.h"
#include "Sql.h"
#include "Value.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

namespace qv::db {

class Recordset;
class Connection;  // private engine state shared by the database and its recordsets
struct RecordsetImpl;

using Params = std::vector<Value>;

// A field of the current row: read it, or assign it between AddNew/Edit and Update.
class FieldRef {
public:
    FieldRef(RecordsetImpl* rs, int position) : rs_(rs), position_(position) {}
    Value value() const;
    operator Value() const { return value(); }  // NOLINT
    FieldRef& operator=(const Value& v);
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
    void Index(const QString& name);                         // a logical index of this table
    void Seek(const QString& op, std::initializer_list<Value> keys);  // "=" or ">="; a key prefix is fine
    void Seek(const QString& op, const std::vector<Value>& keys);
    bool NoMatch() const;

    // Navigation (all kinds). A table recordset without a seek walks in its current index's
    // order (rowid order when no index is set); after a seek, MoveNext walks on past the key.
    bool EOF() const;
    bool BOF() const;
    void MoveFirst();
    void MoveNext();
    int RecordCount();          // rows of the recordset (snapshots: all of them)

    // Fields by name (case-insensitive) or by position in the table's column order.
    FieldRef operator[](const QString& name);
    FieldRef operator[](const char* name) { return (*this)[QString::fromUtf8(name)]; }
    FieldRef operator[](int position);
    int FieldCount() const;
    QString FieldName(int position) const;

    // Changes (table recordsets and dynasets). The auto-numbered column is readable right
    // after AddNew; an AddNew abandoned without Update leaves no row.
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
    std::unique_ptr<RecordsetImpl> impl_;
};

// All or nothing: commits on commit(), rolls back when destroyed without it.
class Transaction {
public:
    explicit Transaction(class Database& db);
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
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;

    // Opens an existing file, shared and read-write, with its password. A missing file, a
    // wrong password or a file that is not a database raises DbError (a first read checks it).
    static Database Open(const QString& path, const QString& password);

    Recordset OpenTable(const QString& table);
    Recordset OpenSnapshot(const Sql& sql, const Params& params = {});   // read-only, materialised now
    Recordset OpenDynaset(const Sql& sql, const Params& params = {});    // updatable, over one base table
    int Execute(const Sql& sql, const Params& params = {});              // rows affected

    void CreateQueryDef(const Sql& name, const Sql& selectSql);  // a temporary view
    void DeleteQueryDef(const Sql& name);

    Transaction BeginTrans() { return Transaction(*this); }

    void Close();  // every recordset of this connection becomes unusable
    bool isOpen() const;

private:
    friend class Transaction;
    std::shared_ptr<Connection> conn_;
};

// A compact copy of src at dst that opens with the same password; verified after writing.
void CompactDatabase(const QString& src, const QString& dst, const QString& password);

// Opens the file with the password and checks it: integrity check and the expected tables.
// Raises DbError when it does not verify.
void VerifyDatabase(const QString& path, const QString& password, const QStringList& expectedTables);

// File helpers of the program folder.
bool FileExists(const QString& path);
void CopyFile(const QString& src, const QString& dst);        // raises on failure
void DeleteFile(const QString& path);                          // missing file is fine
void ReplaceFile(const QString& tmp, const QString& target);   // atomic rename over target

}  // namespace qv::db
