#include "Connection.h"
#include "Database.h"
#include "FailureText.h"
#include "Statement.h"

#include <map>

namespace qv::db {
namespace {

// The tables of a file with their row counts, and its schema version.
struct Contents {
    std::map<QString, std::int64_t> rows;
    std::int64_t version = 0;
    bool operator==(const Contents&) const = default;
};

std::int64_t schemaVersion(Connection& conn)
{
    Statement version(conn, QStringLiteral("PRAGMA user_version"));
    version.step();
    return version.column(0).toLong();
}

Contents contentsOf(Connection& conn)
{
    Contents contents;
    std::vector<QString> tables;
    {
        Statement list(conn, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        while (list.step())
            tables.push_back(list.column(0).toText());
    }
    for (const QString& table : tables) {
        Statement count(conn, QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdentifier(table)));
        count.step();
        contents.rows[table] = count.column(0).toLong();
    }
    contents.version = schemaVersion(conn);
    return contents;
}

void checkIntegrity(Connection& conn, const QString& path)
{
    Statement check(conn, QStringLiteral("PRAGMA integrity_check"));
    if (!check.step() || check.column(0).toText() != u"ok")
        throw DbError(engineFailureText(SQLITE_CORRUPT, path, QString()));
}

}  // namespace

void CompactDatabase(const QString& src, const QString& dst, const QString& password)
{
    // Connections never create files: the copy is attached as the empty temporary of dst.
    WholeFileWriter copyFile(dst);
    const QString tmp = copyFile.temporaryPath();
    Contents expected;
    {
        Connection source(src, password, Connection::Mode::OpenExisting);
        expected = contentsOf(source);
        source.setWritesTarget(dst);
        {
            Statement attach(source, QStringLiteral("ATTACH DATABASE ?1 AS compacted KEY ?2"));
            attach.bind(1, Value(tmp));
            attach.bind(2, Value(password));
            attach.run();
        }
        // The copy is a temporary, checked and flushed whole before it is renamed: a journal
        // flushed at each of the export's statements only made the backup wait on the disk,
        // some four flushes a table and an index.
        source.execute(QStringLiteral("PRAGMA compacted.journal_mode = OFF; PRAGMA compacted.synchronous = OFF"));
        Statement(source, QStringLiteral("SELECT sqlcipher_export('compacted')")).run();
        source.execute(QStringLiteral("PRAGMA compacted.user_version = %1").arg(expected.version));
        source.execute(QStringLiteral("DETACH DATABASE compacted"));
    }
    {
        Connection copy(tmp, password, Connection::Mode::OpenExisting);
        checkIntegrity(copy, tmp);
        if (!(contentsOf(copy) == expected))
            throw DbError(QStringLiteral("La copie compactée de %1 ne contient pas les mêmes données").arg(src));
    }
    copyFile.commit();
}

void VerifyDatabase(const QString& path, const QString& password, const std::vector<TableColumns>& expected,
                    Database* replaced)
{
    Database db = Database::Open(path, password);
    checkIntegrity(db.connection(), path);
    db.CheckTables(expected);
    if (!replaced)
        return;
    if (const QString difference =
            versionDifference(schemaVersion(db.connection()), schemaVersion(replaced->connection()), path);
        !difference.isEmpty())
        throw DbError(difference);
    if (const QString difference = schemaDifference(db.SchemaObjects(), replaced->SchemaObjects(), path);
        !difference.isEmpty())
        throw DbError(difference);
}

}  // namespace qv::db
