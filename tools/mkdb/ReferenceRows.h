#pragma once
// The reference rows kept as text in data/: one file per table, "<table>.tsv", tab-separated,
// the first line naming the columns. In a cell, "\n" stands for a line break, "\t" for a tab
// and "\\" for a backslash; an empty cell leaves the column to its default (or Null).

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qv::mkdb {

struct TsvFile {
    QStringList columns;
    std::vector<QStringList> rows;
};

TsvFile readTsv(const QString& path);  // raises DbError when unreadable or ragged

// Adds every row to the table through a table recordset, so that each value is checked
// against its column.
void loadRows(db::Database& db, const QString& table, const TsvFile& file);

}  // namespace qv::mkdb
