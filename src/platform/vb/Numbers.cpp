/*
 * Reads numbers from text and converts doubles to 16- and 32-bit integers. Both conversions share
 * one rounding, halves to even. fits() decides range after that rounding; checkedRound throws
 * VbError when the value is outside the range or not a number. Val reads a leading number
 * leniently, while IsNumeric demands that the whole text be a number.
 */
#include "Numbers.h"

#include "VbError.h"

#include <cmath>
#include <limits>

namespace qv::vb {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Val skips line feeds as well as spaces and tabs, while IsNumeric trims only spaces and tabs at
// the ends.
bool isValBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); }

bool isSurroundingBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

double roundHalfEven(double value)
{
    // Exact halves go to the even neighbour: 2.5 gives 2*round(1.25) = 2, 3.5 gives 2*round(1.75)
    // = 4, and -2.5 gives -2.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

template <typename Int>
bool fits(double value)
{
    // Range is tested on the rounded value: 32767.4 fits a 16-bit integer, but 32767.5 rounds to
    // 32768 and does not.
    const double rounded = roundHalfEven(value);
    return !std::isnan(value) && rounded >= std::numeric_limits<Int>::min()
           && rounded <= std::numeric_limits<Int>::max();
}

template <typename Int>
Int checkedRound(double value, const char* name)
{
    // NaN gets its own message; fits() would also refuse it.
    if (std::isnan(value))
        throw VbError(std::string(name) + ": the value is not a number");
    if (!fits<Int>(value))
        throw VbError(std::string(name) + " overflow: " + QString::number(value, 'g', 17).toStdString() + " is outside "
                      + std::to_string(std::numeric_limits<Int>::min()) + ".."
                      + std::to_string(std::numeric_limits<Int>::max()));
    // The cast cannot overflow here because fits() has just accepted the rounded value.
    return static_cast<Int>(roundHalfEven(value));
}

}  // namespace

double Val(const QString& text)
{
    QString sign;
    QString whole;
    QString fraction;
    bool started = false;
    bool afterPoint = false;
    for (QChar c : text) {
        if (isValBlank(c))
            continue;
        // A sign counts only as the first non-blank character; a later sign, as in "+-5" or "5-",
        // stops the reading.
        if (!started && (c == QLatin1Char('+') || c == QLatin1Char('-'))) {
            sign = c;
        } else if (isDigit(c)) {
            (afterPoint ? fraction : whole) += c;
        } else if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
        } else {
            // The first other character ends the number: "1.2.3" gives 1.2 and "12abc" gives 12.
            break;
        }
        started = true;
    }
    // A text with no digit, such as "", "-" or ".", gives 0.
    if (whole.isEmpty() && fraction.isEmpty())
        return 0.0;
    const QString number = sign + (whole.isEmpty() ? QStringLiteral("0") : whole) + QLatin1Char('.')
                           + (fraction.isEmpty() ? QStringLiteral("0") : fraction);
    return number.toDouble();
}

std::int16_t CInt(double value) { return checkedRound<std::int16_t>(value, "CInt"); }

std::int32_t CLng(double value) { return checkedRound<std::int32_t>(value, "CLng"); }

bool FitsCInt(double value) { return fits<std::int16_t>(value); }

bool FitsCLng(double value) { return fits<std::int32_t>(value); }

bool IsNumeric(const QString& text)
{
    qsizetype i = 0;
    qsizetype end = text.size();
    // Only spaces and tabs around the number are trimmed; blanks inside make the text non-numeric.
    while (i < end && isSurroundingBlank(text[i]))
        ++i;
    while (end > i && isSurroundingBlank(text[end - 1]))
        --end;

    auto skipDigits = [&] {
        const qsizetype start = i;
        while (i < end && isDigit(text[i]))
            ++i;
        return i - start;
    };

    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    qsizetype mantissaDigits = skipDigits();
    if (i < end && text[i] == QLatin1Char('.')) {
        ++i;
        mantissaDigits += skipDigits();
    }
    // At least one digit is needed before or after the point, so ".", "+" and "-." are false.
    if (mantissaDigits == 0)
        return false;
    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
        // An exponent letter must be followed by digits: "1e" and "1e+" are false.
        if (skipDigits() == 0)
            return false;
    }
    // Anything left after the number, as in "12a", makes the text non-numeric.
    return i == end;
}

}  // namespace qv::vb
