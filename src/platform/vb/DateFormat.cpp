/*
 * Turns a date into text by walking a pattern left to right. Quoted text and escaped characters
 * are copied as they are. Runs of d, m or y (any letter case) become day, month or year tokens.
 * Any other character is copied as it is. Names come from the French tables below.
 */
#include "DateFormat.h"

#include <array>

namespace qv::vb {

namespace {

const std::array<const char*, 7> dayNames = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
const std::array<const char*, 7> dayShortNames = {"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."};
const std::array<const char*, 12> monthNames = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                                "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
const std::array<const char*, 12> monthShortNames = {"janv.", "févr.", "mars",  "avr.", "mai",  "juin",
                                                     "juil.", "août",  "sept.", "oct.", "nov.", "déc."};

// Zero-padded to at least two digits: 7 gives "07", 123 stays "123".
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// d, dd, ddd, dddd and m, mm, mmm, mmmm: the number, then the short and the full name.
template <std::size_t N>
QString numberOrName(int number, int length, const std::array<const char*, N>& shortNames,
                     const std::array<const char*, N>& names, int nameIndex)
{
    // Any length of 4 or more takes the full name, though Format never passes more than 4.
    switch (length) {
    case 1:
        return QString::number(number);
    case 2:
        return twoDigits(number);
    case 3:
        return QString::fromUtf8(shortNames[nameIndex]);
    default:
        return QString::fromUtf8(names[nameIndex]);
    }
}

QString dayToken(QDate date, int length)
{
    // dayOfWeek is 1 for Monday through 7 for Sunday, so subtracting 1 indexes the tables from
    // "lundi".
    return numberOrName(date.day(), length, dayShortNames, dayNames, date.dayOfWeek() - 1);
}

QString monthToken(QDate date, int length)
{
    return numberOrName(date.month(), length, monthShortNames, monthNames, date.month() - 1);
}

QString yearToken(QDate date, int length)
{
    switch (length) {
    case 1:
        // A single y is the day of the year (1 to 366), not a year.
        return QString::number(date.dayOfYear());
    case 2:
        // The year modulo 100, padded, so a year ending in 05 gives "05".
        return twoDigits(date.year() % 100);
    default:
        // Padded to four digits, so a year below 1000 gets leading zeros.
        return QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    }
}

}  // namespace

QString Format(QDate date, const QString& pattern)
{
    if (!date.isValid())
        return QString();
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        const QChar letter = c.toLower();
        // A quote with no closing quote copies everything after it to the end. Setting i past the
        // end then stops the loop.
        if (c == QLatin1Char('"')) {
            const qsizetype close = pattern.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = close < 0 ? pattern.size() : close;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // A backslash as the last character adds nothing; i += 2 then ends the loop.
        if (c == QLatin1Char('\\')) {
            if (i + 1 < pattern.size())
                out += pattern[i + 1];
            i += 2;
            continue;
        }
        if (letter != QLatin1Char('d') && letter != QLatin1Char('m') && letter != QLatin1Char('y')) {
            out += c;
            ++i;
            continue;
        }
        int run = 0;
        // The run is matched without regard to letter case, so "Dd" counts as dd.
        while (i < pattern.size() && pattern[i].toLower() == letter) {
            ++run;
            ++i;
        }
        // A run longer than the longest token is read as several tokens from the left.
        while (run > 0) {
            if (letter == QLatin1Char('y')) {
                // Year runs split into 4, 2 or 1 only, never 3: "yyy" gives the two-digit year
                // followed by the day of the year.
                const int length = run >= 4 ? 4 : (run >= 2 ? 2 : 1);
                out += yearToken(date, length);
                run -= length;
            } else {
                // "ddddd" is read as dddd then d, so for a Monday the 5th it gives "lundi5".
                const int length = run >= 4 ? 4 : run;
                out += letter == QLatin1Char('d') ? dayToken(date, length) : monthToken(date, length);
                run -= length;
            }
        }
    }
    return out;
}

}  // namespace qv::vb
