#pragma once
// What the connection registers with the engine: the collation FRENCH_NOCASE (letter case
// ignored across Unicode, accents kept, French order) and the SQL functions isnumeric(x)
// and numconcours_courant().

#include <sqlcipher/sqlite3.h>

namespace qv::db {

class Connection;

void registerSqlFunctions(sqlite3* db, Connection* conn);

}  // namespace qv::db
