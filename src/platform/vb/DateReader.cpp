/*
 * Parses a date written day first or year first. The text is trimmed of spaces, then matched
 * against two patterns, day first tried first. Calendar validity is left to QDate.
 */
#include "DateReader.h"

#include "Texts.h"

#include <QRegularExpression>

namespace qv::vb {

namespace {

std::optional<QDate> validDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    // QDate accepts years below 100, so input such as "0050-01-01" or a four-digit "0099" is
    // refused here.
    if (!date.isValid() || year < 100)
        return std::nullopt;
    return date;
}

int fullYear(const QString& digits)
{
    const int year = digits.toInt();
    if (digits.size() == 4)
        return year;
    // Two digits pivot at 30: "29" gives 2029 and "30" gives 1930.
    return year < 30 ? 2000 + year : 1900 + year;
}

}  // namespace

std::optional<QDate> ReadDate(const QString& text)
{
    // The \2 back-reference forces both separators to match, so "1/2-24" is refused.
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{2}|\\d{4})$"));
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));

    const QString trimmed = Trim(text);
    if (const auto m = dayFirst.match(trimmed); m.hasMatch())
        return validDate(fullYear(m.captured(4)), m.captured(3).toInt(), m.captured(1).toInt());
    if (const auto m = yearFirst.match(trimmed); m.hasMatch())
        return validDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return std::nullopt;
}

}  // namespace qv::vb
