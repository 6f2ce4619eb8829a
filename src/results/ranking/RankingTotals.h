#pragma once
// The ranking's totals: every game of the tournament seen from each entry that played it,
// summed per entry. Plain data in, plain data out; the ranking window only shows them.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace qv::results {

// One game seen from one entry (one player of a drawn team, or the team itself).
struct GameSeen {
    std::int32_t joueur = 0;  // the entry's draw code
    std::int32_t numengag = 0;
    QString nom;
    QString prenom;
    std::optional<std::int64_t> own;  // empty: no result yet
    std::optional<std::int64_t> opponent;
};

// One entry's line of the ranking.
struct RankingEntry {
    std::int32_t joueur = 0;
    std::int32_t numengag = 0;
    QString text;              // "007-DURAND", "007-" for an anonymous entry
    std::int64_t column2 = 0;  // games counted, or points under the points rule
    std::int64_t won = 0;
    std::int64_t lost = 0;
    std::int64_t pp = 0;
    std::int64_t pc = 0;
    std::int64_t games = 0;  // games counted, under either rule (not shown)
    QString rank;            // written by the ranking

    std::int64_t dif() const { return pp - pc; }
    bool operator==(const RankingEntry&) const = default;
};

// What a won game is worth in column 2 under the points rule.
std::int64_t pointsForWin(std::int64_t winningScore);

// The entry's text: the number on 3 digits, "-", then "Prenom Nom" trimmed, unless anonymous.
QString rankingEntryText(std::int32_t numengag, const QString& nom, const QString& prenom);

// One entry per draw code, with the games that have a result counted; ordered by entry
// text, then entry number (two entries can show the same text above number 999).
std::vector<RankingEntry> rankingTotals(const std::vector<GameSeen>& games, bool modeparties);

// Whether every entry has a result for each of the tournament's games.
bool resultsComplete(const std::vector<RankingEntry>& entries, std::int16_t nbparties);

}  // namespace qv::results
