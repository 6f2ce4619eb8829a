/*
 * Checks the date formatter's tokens, letter case and literal quoting. It also checks the date
 * reader's separators, its two-digit-year window and what it rejects. Further tests confirm that
 * the reader reads back the formatter's day-first patterns, and that TodayOverride fixes Today()
 * and restores the previous value when it ends, nested or not.
 */
#include "platform/vb/Clock.h"
#include "platform/vb/DateFormat.h"
#include "platform/vb/DateReader.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace qv::vb;

TEST(FormatDate, TokensAndLiterals)
{
    const QDate sunday(2024, 3, 3);  // a Sunday in March
    const QDate wednesday(2025, 12, 17);
    // "y" gives the day of the year: 31 + 29 + 3 = 63 for 3 March 2024. A quoted run or a letter
    // after a backslash is copied as text, upper-case tokens act like lower-case ones, and day and
    // month names come out in French.
    const struct {
        QDate date;
        const char* pattern;
        const char* text;
    } cases[] = {
        {sunday, "dd/mm/yyyy", "03/03/2024"},
        {sunday, "d/m/yy", "3/3/24"},
        {wednesday, "d/m/yy", "17/12/25"},
        {sunday, "dddd d mmmm yyyy", "dimanche 3 mars 2024"},
        {wednesday, "dddd d mmmm yyyy", "mercredi 17 décembre 2025"},
        {wednesday, "ddd d mmm", "mer. 17 déc."},
        {QDate(2024, 2, 5), "ddd dd mmm", "lun. 05 févr."},
        {QDate(2024, 8, 15), "mmmm mmm", "août août"},
        {sunday, "DD.MM.YYYY", "03.03.2024"},
        {sunday, "yyyy-mm-dd", "2024-03-03"},
        {sunday, "\"le \"d", "le 3"},
        {sunday, "\\d\\m d", "dm 3"},
        {sunday, "y", "63"},
        {QDate(2007, 1, 9), "yy", "07"},
        {sunday, "Le dd", "Le 03"},
        {sunday, "du dd", "3u 03"},  // a token letter inside a word is still a token
        {sunday, "\"du \"dd", "du 03"},
        {sunday, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Format(c.date, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text));
    }
}

TEST(FormatDate, InvalidDateGivesEmptyText) { EXPECT_EQ(Format(QDate(), "dd/mm/yyyy"), ""); }

TEST(ReadDate, DayFirstWithThreeSeparators)
{
    // Two-digit years below 30 go to the 2000s and those from 30 up go to the 1900s: "1/1/29"
    // gives 2029 and "1/1/30" gives 1930. Blanks around the text are ignored, and a year-first
    // date is read with dashes.
    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"03/03/2024", QDate(2024, 3, 3)}, {"3/3/2024", QDate(2024, 3, 3)},     {"3-3-2024", QDate(2024, 3, 3)},
        {"3.3.2024", QDate(2024, 3, 3)},   {" 17/12/25 ", QDate(2025, 12, 17)}, {"1/1/29", QDate(2029, 1, 1)},
        {"1/1/30", QDate(1930, 1, 1)},     {"29/02/2024", QDate(2024, 2, 29)},  {"2024-03-05", QDate(2024, 3, 5)},
        {"31/12/99", QDate(1999, 12, 31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = ReadDate(QString::fromUtf8(c.text));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.date);
    }
}

TEST(ReadDate, RejectsImpossibleAndMalformedDates)
{
    // These are rejected: a day or month out of range for its month and year, a year of other than
    // two or four digits, mixed separators, trailing text, year-first with slashes, and blanks
    // between the parts.
    for (const char* text :
         {"", "abc", "31/02/2024", "29/02/2023", "32/01/2024", "00/01/2024", "1/13/2024", "1/0/2024", "1/1/224",
          "1/1/2", "1/1", "1/1-2024", "1/1/2024x", "2024/03/05", "1 / 1 / 2024", "0050-01-01"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadDate(QString::fromUtf8(text)).has_value());
    }
}

TEST(ReadDate, ReadsBackWhatFormatWrites)
{
    const QDate day(2026, 7, 14);
    // "d/m/yy" writes "14/7/26", which reads back as 2026 because 26 is below 30.
    for (const char* pattern : {"dd/mm/yyyy", "d/m/yy", "dd-mm-yyyy", "dd.mm.yy"}) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(ReadDate(Format(day, QString::fromUtf8(pattern))), day);
    }
}

TEST(Today, CanBeFixedAndRestored)
{
    {
        TodayOverride outer(QDate(2020, 5, 1));
        EXPECT_EQ(Today(), QDate(2020, 5, 1));
        {
            TodayOverride inner(QDate(2021, 6, 2));
            EXPECT_EQ(Today(), QDate(2021, 6, 2));
        }
        EXPECT_EQ(Today(), QDate(2020, 5, 1));
    }
    // With no override left, Today() is the system date again.
    EXPECT_EQ(Today(), QDate::currentDate());
}
