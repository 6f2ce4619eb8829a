#pragma once
// Checks an installed database against what the program relies on: the tables and their
// columns (in order for the four read by position), the index catalogue, the saved queries
// and their columns, the languages and their messages, the disciplines, the schema version
// and the file's integrity.

#include "platform/db/Database.h"

#include <QStringList>

namespace qv::mkdb {

inline constexpr int schemaVersion = 1;

// The problems found; empty when the database is sound.
QStringList validateDatabase(db::Database& db);

}  // namespace qv::mkdb
