#pragma once
// What a statement's text says of the tables it reads: each table it names, the query it
// belongs to (the statement, a select of a compound, a subquery), and the columns it fixes by
// equality (= or IS with a constant, a parameter or another table's column; IN a list), at
// the top level of a WHERE or ON clause. Conditions under OR, and expressions such as the
// unary plus that keeps a column off the indexes, fix nothing.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qv::test {

struct TableInStatement {
    QString table;  // as written, "" for a subquery in FROM
    QString alias;  // "" when none
    int query = 0;
    bool leftJoined = false;  // on the right of a LEFT JOIN: it cannot lead the loops
};

struct FixedColumn {
    int table = 0;  // index in SqlShape::tables
    QString column;
    int otherTable = -1;  // -1: a constant or a parameter; else the table whose column it equals
};

struct SqlShape {
    std::vector<TableInStatement> tables;
    std::vector<int> parents;  // per query: the query it is nested in, -1 for none
    std::vector<FixedColumn> fixed;

    bool nestedIn(int query, int outer) const;  // query lies inside outer (not the same)
};

using ColumnsOfTable = std::function<QStringList(const QString& table)>;

// Unqualified columns are told apart by the tables' columns.
SqlShape sqlShape(const QString& sql, const ColumnsOfTable& columnsOf);

}  // namespace qv::test
