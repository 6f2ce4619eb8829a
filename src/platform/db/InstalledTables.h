#pragma once
// The tables of the installed tournament database (data/schema.sql) with their columns in
// order: what the build tool checks a new database against and what a backup must hold.

#include <QStringList>
#include <vector>

namespace qv::db {

struct TableColumns {
    QString table;
    QStringList columns;
};

const std::vector<TableColumns>& installedTables();

}  // namespace qv::db
