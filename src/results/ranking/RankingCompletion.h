#pragma once
// "Completer": every entry with fewer games than asked gets the missing games as won, at a
// score the user gives. It changes values only; the order waits for the next "Calculer".

#include "results/ranking/RankingTotals.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace qv::results {

struct CompletionScore {
    std::int64_t winning = 0;
    std::int64_t losing = 0;
};

inline const QString completionTitle = QStringLiteral("Compléter les résultats");
inline const QString scoreFormRefusal = QStringLiteral("Le score doit être 13-x");
inline const QString winnerFirstRefusal = QStringLiteral("Le score du gagnant doit être indiqué en premier");

// The first answer: two whole numbers around the first "-", blanks allowed ("13-7",
// " 13 - 7 "), in 16-bit range. Either the score, or the text of its refusal.
struct ScoreAnswer {
    std::optional<CompletionScore> score;
    QString refusal;
};
ScoreAnswer readCompletionScore(const QString& answer);

// The second answer: the number it begins with, rounded, and no more than nbparties.
std::int64_t completionGames(const QString& answer, std::int16_t nbparties);

// Raises every entry below n games to n games, the added ones won at that score.
void completeRanking(std::vector<RankingEntry>& entries, CompletionScore score, std::int64_t n, bool modeparties);

// The title's status line after a completion: the second answer as typed.
QString completedStatus(const QString& gamesAnswer);

}  // namespace qv::results
