#pragma once
// The engine's plan of a statement held against what its text fixes. A table whose lookups
// must go through an index (Evolution, scores, Engages, Joueurs, tabexempts, melee2, melee3)
// is at fault when the plan
//  - reads it whole (SCAN, an automatic index included): the reason must be given, or
//  - finds its rows by fewer key columns (tournament, round, team, entry, player, stored-draw
//    size) than the best index answers with the values known at that point of the loops, or
//  - leaves out a key the statement fixes while its index goes on with a column that the
//    statement does not fix: no index leads with the statement's keys (a player's team in a
//    round found through the round's teams), or
//  - starts the loops from another table while its own keys fix it more narrowly.

#include <QMap>
#include <QString>
#include <QStringList>
#include <sqlcipher/sqlite3.h>
#include <vector>

namespace qv::test {

// Lower-case table names, and their key columns.
const QMap<QString, QStringList>& keyColumnsOfWatchedTables();

struct PlanFault {
    QString table;
    QString what;
};

class PlanCheck {
public:
    explicit PlanCheck(sqlite3* db) : db_(db) {}

    // Raises std::runtime_error with the engine's message when the statement does not prepare.
    std::vector<PlanFault> faults(const QString& sql);
    QStringList plan(const QString& sql);  // the plan's lines, for a failure message

private:
    struct Index {
        QString name;
        QStringList columns;  // lower case
        bool unique = false;
    };
    struct Table {
        QStringList columns;
        std::vector<Index> indexes;  // the integer primary key as a unique index of its column
    };
    const Table& table(const QString& name);

    sqlite3* db_;
    QMap<QString, Table> tables_;
};

}  // namespace qv::test
