/*
 * Base of the implementations behind Recordset. Subclasses must supply navigation and field
 * reading. Index, Seek, NoMatch, field writing and row editing default to raising a DbError that
 * names the operation, so each kind overrides only what it supports. Each instance shares
 * ownership of its connection and keeps its own closed flag, which checkUsable tests.
 */
#pragma once
// The kinds of recordset behind Recordset: table, snapshot and dynaset.

#include "Connection.h"
#include "Value.h"

#include <QString>
#include <memory>
#include <vector>

namespace qv::db {

struct RecordsetImpl {
    explicit RecordsetImpl(std::shared_ptr<Connection> c) : conn(std::move(c)) {}
    virtual ~RecordsetImpl() = default;

    // Raises once the recordset or its connection is closed.
    void checkUsable() const;
    // [[noreturn]] lets defaults that return a value, such as noMatch, end in this call with no
    // return statement.
    [[noreturn]] static void unsupported(const char* what);
    [[noreturn]] static void noCurrentRow();

    virtual void index(const QString&) { unsupported("Index"); }
    virtual void seek(const QString&, const std::vector<Value>&) { unsupported("Seek"); }
    virtual bool noMatch() const { unsupported("NoMatch"); }

    virtual bool eof() const = 0;
    virtual void moveFirst() = 0;
    virtual void moveNext() = 0;
    virtual int recordCount() = 0;

    virtual int fieldCount() const = 0;
    virtual QString fieldName(int position) const = 0;
    virtual int fieldIndex(const QString& name) const = 0;  // -1 when absent
    virtual Value field(int position) const = 0;
    virtual void setField(int, const Value&) { unsupported("l'écriture d'un champ"); }

    virtual void addNew() { unsupported("AddNew"); }
    virtual void edit() { unsupported("Edit"); }
    virtual void update() { unsupported("Update"); }
    virtual void cancelUpdate() { unsupported("CancelUpdate"); }
    virtual void deleteRow() { unsupported("Delete"); }

    // Shared ownership keeps the Connection object alive as long as any recordset refers to it,
    // even after it is closed; checkUsable asks it whether it is still open.
    std::shared_ptr<Connection> conn;
    bool closed = false;
};

}  // namespace qv::db
