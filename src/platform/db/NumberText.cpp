/*
 * Both functions accept a text only after vb::IsNumeric passes it, then parse the trimmed text
 * with Qt. Failing either step gives std::nullopt.
 */
#include "NumberText.h"

#include "platform/vb/Numbers.h"

namespace qv::db {

std::optional<double> numberFromText(const QString& text)
{
    if (!vb::IsNumeric(text))
        return std::nullopt;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // IsNumeric passing a text does not by itself make Qt's parse succeed, so the parse result is
    // checked too.
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<long long> wholeNumberFromText(const QString& text)
{
    if (!vb::IsNumeric(text))
        return std::nullopt;
    bool ok = false;
    // toLongLong fails on a fraction or on a value outside the long long range, so such texts give
    // std::nullopt here even where numberFromText returns a number.
    const long long v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

}  // namespace qv::db
