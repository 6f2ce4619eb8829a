/*
 * Splits a discipline text at its first " - " to get the code, and tests whether a code is the
 * formed-teams-only value.
 */
#include "common/helpers/Discipline.h"

#include "platform/vb/Numbers.h"

namespace qv::common {

QString disciplineCode(const QString& discipline)
{
    const int dash = discipline.indexOf(QStringLiteral(" - "));
    // The test dash > 0 also rejects a text that starts with " - ", whose code would be empty.
    return dash > 0 ? discipline.left(dash) : QString();
}

// IsNumeric is checked first, so a code such as "3b", whose leading digit reads 3, is refused.
bool admitsFormedTeamsOnly(const QString& code) { return vb::IsNumeric(code) && vb::Val(code) == 3.0; }

}  // namespace qv::common
