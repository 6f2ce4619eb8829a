/*
 * Reads the two answers of the completion dialog and applies them to the ranking entries.
 * readCompletionScore turns the first answer into a winning and a losing score, or into a refusal
 * text. completionGames turns the second answer into a game count capped at nbparties.
 * completeRanking raises the entries to that count, and completedStatus repeats the second answer.
 */
#include "results/ranking/RankingCompletion.h"

#include "platform/vb/Numbers.h"

#include <cmath>
#include <limits>

namespace qv::results {

namespace {

std::optional<std::int64_t> wholeNumber(const QString& text)
{
    const QString digits = text.trimmed();
    // One to five characters after trimming, all digits: signs, inner blanks and fractions are
    // refused; 99999 passes here but fails the 16-bit bound below.
    if (digits.isEmpty() || digits.size() > 5)
        return std::nullopt;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const double value = vb::Val(digits);
    if (value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

}  // namespace

ScoreAnswer readCompletionScore(const QString& answer)
{
    // Fewer than four characters is refused at once, so "13-7" passes but "9-0" does not.
    if (answer.size() < 4)
        return {std::nullopt, scoreFormRefusal};
    const qsizetype dash = answer.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return {std::nullopt, scoreFormRefusal};
    const auto winning = wholeNumber(answer.left(dash));
    const auto losing = wholeNumber(answer.mid(dash + 1));
    if (!winning || !losing)
        return {std::nullopt, scoreFormRefusal};
    // Equal scores pass; only a losing score above the winning one gets its own refusal.
    if (*losing > *winning)
        return {std::nullopt, winnerFirstRefusal};
    return {CompletionScore{*winning, *losing}, QString()};
}

std::int64_t completionGames(const QString& answer, std::int16_t nbparties)
{
    // The leading number is read; above nbparties gives nbparties, below zero gives zero, and a
    // fraction is rounded by CInt, e.g. 4.6 gives 5.
    const double read = vb::Val(answer);
    if (read > nbparties)
        return nbparties;
    if (read < 0)
        return 0;  // no entry has fewer games than that
    return vb::CInt(read);
}

void completeRanking(std::vector<RankingEntry>& entries, CompletionScore score, std::int64_t n, bool modeparties)
{
    for (RankingEntry& entry : entries) {
        // Entries already at or above n games are left unchanged.
        if (entry.games >= n)
            continue;
        const std::int64_t added = n - entry.games;
        entry.games = n;
        // Example: 7 games, n of 9 and a score of 13-5 add 2 games, 2 wins, 26 to pp and 10 to pc.
        entry.column2 = modeparties ? n : entry.column2 + added * pointsForWin(score.winning);
        entry.won += added;
        entry.pp += added * score.winning;
        entry.pc += added * score.losing;
    }
}

QString completedStatus(const QString& gamesAnswer)
{
    return QStringLiteral("Résultats Complétés (") + gamesAnswer + QLatin1Char(')');
}

}  // namespace qv::results
