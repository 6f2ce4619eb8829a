#pragma once
// The one connection to the tournament database, shared by every window and module.

#include "platform/db/Database.h"

namespace qv::common {

inline constexpr char databaseFileName[] = "melees.mde";

db::Database& bdd();  // closed until openBdd()

// Opens "melees.mde" of the program folder with the installation's password; read-only when
// the file or its folder cannot be written (every change is then refused, in French).
void openBdd();
void closeBdd();   // every recordset of the connection becomes unusable
void reopenBdd();  // after the maintenance commands have replaced the file

}  // namespace qv::common
