#pragma once
// Dates shown as text through a pattern, with French day and month names.

#include <QDate>
#include <QString>

namespace qv::vb {

// Tokens (letter case does not matter): d, dd (day), ddd, dddd (day name: "lun.", "lundi"),
// m, mm (month), mmm, mmmm (month name: "janv.", "janvier"), yy, yyyy (year), y (day of the
// year). Text between double quotes and a character after "\" are shown as they are; every
// other character is shown as it is. An invalid date gives the empty text.
QString Format(QDate date, const QString& pattern);

}  // namespace qv::vb
