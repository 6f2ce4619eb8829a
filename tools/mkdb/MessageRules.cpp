/*
 * Checks one language's message rows against what the program needs from them, collecting every
 * problem as a line that starts with the language number instead of stopping at the first one. The
 * rows are first indexed by number in a map, reporting numbers outside the range, duplicates and
 * Null texts, then every missing number. Each later check reads through the map, so a missing
 * message counts as empty text. It then checks the bye and special score words, the score
 * heading's length, the characters of grid headings and menu texts, and that the date format shows
 * dates the date reader reads back.
 */
#include "MessageRules.h"

#include "platform/vb/DateFormat.h"
#include "platform/vb/DateReader.h"
#include "platform/vb/Numbers.h"

#include <map>

namespace qv::mkdb {
namespace {

// Messages are numbered 0 to 180.
constexpr int messageCount = 181;
constexpr int byeWord = 42;
constexpr int specialScoreWords[] = {43, 44, 45};  // stored as -1, -2, -3
constexpr int scoreHeading = 24;                   // "Equipe 1": at most 22 characters
constexpr int dateFormat = 117;
// Grid headings: "|" and ";" would split the grid's format string.
constexpr int gridHeadings[] = {1, 7, 8, 10, 17, 18, 19, 20, 21};
// Menu captions and tooltips: "&" would turn into an access key.
constexpr int menuTexts[] = {0, 1, 3, 4, 119};

// The format must show a date that the date reader reads back, whatever the year.
bool readsBack(const QString& format)
{
    // Two of the days (25, 14) are above 12, and one date has a single-digit day and month, across
    // two centuries. A format that swaps day and month, or loses part of the date, fails on at
    // least one of them.
    for (const QDate d : {QDate(2031, 12, 25), QDate(1999, 1, 5), QDate(2024, 7, 14)}) {
        const auto back = vb::ReadDate(vb::Format(d, format));
        if (!back || *back != d)
            return false;
    }
    return true;
}

}  // namespace

QStringList checkMessages(int lang, const std::vector<MessageRow>& rows)
{
    QStringList problems;
    const auto problem = [&](const QString& text) {
        problems << QStringLiteral("language %1: %2").arg(lang).arg(text);
    };

    std::map<int, QString> mes;
    for (const MessageRow& row : rows) {
        // num is a long long, so a value beyond int range is refused here, before the cast below.
        if (row.num < 0 || row.num >= messageCount) {
            problem(QStringLiteral("message number %1 outside 0 to 180").arg(row.num));
            continue;
        }
        const int n = static_cast<int>(row.num);
        if (mes.count(n))
            problem(QStringLiteral("message %1 appears twice").arg(n));
        if (!row.mes)
            problem(QStringLiteral("message %1 is Null").arg(n));
        // A duplicate overwrites the earlier text, and a Null is kept as an empty text.
        mes[n] = row.mes.value_or(QString());
    }
    QStringList missing;
    for (int n = 0; n < messageCount; ++n)
        if (!mes.count(n))
            missing << QString::number(n);
    if (!missing.isEmpty())
        problem(QStringLiteral("messages missing: %1").arg(missing.join(u' ')));

    // The count test comes first, so reading a missing number never inserts it into the map.
    const auto text = [&](int n) { return mes.count(n) ? mes[n] : QString(); };
    // The bye word and the three special score words must be neither blank nor numeric text.
    for (int n : {byeWord, specialScoreWords[0], specialScoreWords[1], specialScoreWords[2]}) {
        if (text(n).trimmed().isEmpty())
            problem(QStringLiteral("message %1 is empty").arg(n));
        else if (vb::IsNumeric(text(n)))
            problem(QStringLiteral("message %1 is a number").arg(n));
    }
    // The pairs 43/44, 43/45 and 44/45 are compared trimmed and case-insensitively. A blank first
    // word is skipped, since it was reported above.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
            const int a = specialScoreWords[i], b = specialScoreWords[j];
            if (!text(a).trimmed().isEmpty() && text(a).trimmed().compare(text(b).trimmed(), Qt::CaseInsensitive) == 0)
                problem(QStringLiteral("messages %1 and %2 are the same word").arg(a).arg(b));
        }
    // size() counts UTF-16 code units, not displayed characters.
    if (text(scoreHeading).size() > 22)
        problem(QStringLiteral("message %1 is longer than 22 characters").arg(scoreHeading));
    for (int n : gridHeadings)
        if (text(n).contains(u'|') || text(n).contains(u';'))
            problem(QStringLiteral("message %1 heads a grid and holds \"|\" or \";\"").arg(n));
    for (int n : menuTexts)
        if (text(n).contains(u'&'))
            problem(QStringLiteral("message %1 is a menu or tooltip text and holds \"&\"").arg(n));
    // A format longer than 10 characters is refused without trying the round trip.
    if (text(dateFormat).size() > 10 || !readsBack(text(dateFormat)))
        problem(QStringLiteral("message %1 \"%2\" is not a date format that reads back")
                    .arg(dateFormat)
                    .arg(text(dateFormat)));
    return problems;
}

}  // namespace qv::mkdb
