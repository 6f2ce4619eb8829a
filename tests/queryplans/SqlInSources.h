#pragma once
// The SQL statements of the program's sources: every db::Sql built from literals (numbers
// spliced in with << stand as the number 2, which also names melee2), every literal handed
// straight to OpenSnapshot, OpenDynaset or Execute, and every Sql variable built up with <<
// in its function. A statement the reader cannot follow (a runtime text, an unknown variable)
// is reported with its place instead of being skipped.

#include <QMap>
#include <QString>
#include <vector>

namespace qv::test {

struct SourceStatement {
    QString file;      // relative to the sources' root
    int line = 0;      // where the statement starts
    QString function;  // the function it is written in ("" at file level)
    QString sql;
};

struct UnreadableStatement {
    QString file;
    int line = 0;
    QString why;
};

struct SqlInSources {
    std::vector<SourceStatement> statements;
    std::vector<UnreadableStatement> unreadable;
};

// The char-array constants of the sources (`constexpr char name[] = "text";`), by name.
QMap<QString, QString> sqlTextConstants(const QString& text);

// One source text.
SqlInSources sqlInSource(const QString& file, const QString& text, const QMap<QString, QString>& constants);

// Every .cpp and .h under root, but the data layer itself (src/platform/db builds its own
// statements from the table catalogue).
SqlInSources sqlInSources(const QString& root);

}  // namespace qv::test
