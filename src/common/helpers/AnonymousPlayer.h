#pragma once
// A player entered without a name is stored with his entry number as Nom.

#include <QString>

namespace qv::common {

// For lists, tables, labels and the ranking: the name reads as a number other than 0.
bool isAnonymousPlayerName(const QString& nom);

// For the deletions in SQL: the data layer's isnumeric on the name (this also counts "0000").
//   Sql("delete from Joueurs where ") << anonymousPlayerSqlCondition
inline constexpr char anonymousPlayerSqlCondition[] = "isnumeric(Nom)";

}  // namespace qv::common
