#pragma once
// What the connection registers with the engine: the text columns' collation NOCASE, in
// place of the engine's own (letter case ignored across Unicode, accents kept, French
// order; also under its former name FRENCH_NOCASE), and the SQL functions isnumeric(x) and
// numconcours_courant().

#include <sqlcipher/sqlite3.h>

namespace qv::db {

class Connection;

void registerSqlFunctions(sqlite3* db, Connection* conn);

}  // namespace qv::db
