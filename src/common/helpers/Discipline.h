#pragma once
// The discipline text of a tournament: its code, " - " and its label ("1 - Doublette").

#include <QString>

namespace qv::common {

// The code at the front of a discipline text ("1 - Doublette" gives "1"): the text before the
// first " - "; empty when there is none or it is empty.
QString disciplineCode(const QString& discipline);

// Code 3 admits formed teams only: a numeric code whose value is 3.
bool admitsFormedTeamsOnly(const QString& code);

}  // namespace qv::common
