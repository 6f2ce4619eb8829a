/*
 * Checks and converts the stored rows of a draw. Rows for nbj entries are grouped by round as
 * pointers into the caller's vector. checkStoredRound places a round's codes in turn in
 * RoundCodes, rejecting a code outside 1 to nbj or one seen twice, then looks for a code placed
 * nowhere. storedRounds turns the same rows into the games and byes of rounds 1 to nbparties.
 */
#include "StoredRounds.h"

#include <algorithm>
#include <map>

namespace qv::draws {

namespace {

using RoundRows = std::vector<const StoredRow*>;

std::map<int, RoundRows> rowsByRound(const std::vector<StoredRow>& rows, int nbj)
{
    std::map<int, RoundRows> rounds;
    for (const StoredRow& row : rows)
        if (row.njoueurs == nbj)
            rounds[row.notour].push_back(&row);
    return rounds;
}

using Kind = StoredRoundFault::Kind;

class RoundCodes {
public:
    // Index 0 is unused so that code c sits at index c.
    explicit RoundCodes(int nbj) : seen_(static_cast<std::size_t>(nbj) + 1, 0) {}

    // A code of the round: it must be one of 1 to nbj, not met before in the round.
    Kind place(int code)
    {
        if (code < 1 || code >= static_cast<int>(seen_.size()))
            return Kind::CodeOutOfRange;
        if (seen_[static_cast<std::size_t>(code)] != 0)
            return Kind::CodeTwice;
        seen_[static_cast<std::size_t>(code)] = 1;
        return Kind::None;
    }

    // The lowest code placed nowhere; 0 when every one is placed.
    int firstMissing() const
    {
        // For example, with nbj = 5 and codes 1, 2, 4, 5 placed, 3 is returned.
        const auto found = std::find(seen_.begin() + 1, seen_.end(), 0);
        return found == seen_.end() ? 0 : static_cast<int>(found - seen_.begin());
    }

private:
    std::vector<char> seen_;
};

// The codes of a row placed in turn: the first fault's kind and code, or none.
struct Placing {
    Kind kind = Kind::None;
    int code = 0;
};

Placing placeCodes(RoundCodes& codes, const StoredRow& row, int first, int count, bool skipZeros)
{
    for (int i = first; i < first + count; ++i) {
        const int code = row.J[static_cast<std::size_t>(i)];
        if (skipZeros && code == 0)
            continue;
        if (const Kind kind = codes.place(code); kind != Kind::None)
            return {kind, code};
    }
    return {};
}

bool isEmptyTeam(const StoredRow& row, int first, int n)
{
    return std::all_of(row.J.begin() + first, row.J.begin() + first + n, [](int code) { return code == 0; });
}

Placing placeRow(RoundCodes& codes, const StoredRow& row, int n)
{
    // For example, with teams of two, J = 0, 5, 0, 9, 0, 0 is a bye row that places 5 and 9.
    if (row.J[0] == 0)  // byes: every code other than 0 from J2 to J(2n)
        return placeCodes(codes, row, 1, 2 * n - 1, true);
    // Team 1 may not hold a 0; a 0 there is reported as out of range.
    if (const Placing team1 = placeCodes(codes, row, 0, n, false); team1.kind != Kind::None)
        return team1;
    // A second team of only zeros is a bye game. In a partly empty second team, the zeros are
    // reported as out of range.
    return isEmptyTeam(row, n, n) ? Placing{} : placeCodes(codes, row, n, n, false);
}

}  // namespace

StoredRoundFault checkStoredRound(std::span<const StoredRow* const> rows, int nbj, int nbparequipe)
{
    // Only the first row's round is read, since all of a round's rows share it.
    if (!rows.empty() && rows.front()->notour < 1)
        return {Kind::RoundBelowOne, 0, 0};
    RoundCodes codes(nbj);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const Placing placing = placeRow(codes, *rows[i], nbparequipe); placing.kind != Kind::None)
            return {placing.kind, i, placing.code};
    if (const int missing = codes.firstMissing())
        return {Kind::CodeMissing, 0, missing};
    return {};
}

StoredRoundsCheck checkStoredRounds(const std::vector<StoredRow>& rows, int nbj, int nbparequipe, int nbparties)
{
    StoredRoundsCheck check;
    const auto rounds = rowsByRound(rows, nbj);
    for (int tour = 1; tour <= nbparties; ++tour) {
        const auto found = rounds.find(tour);
        if (found == rounds.end()) {
            if (check.missing == 0)
                check.missing = tour;
        } else if (check.broken == 0 && !checkStoredRound(found->second, nbj, nbparequipe).ok()) {
            check.broken = tour;
        }
    }
    return check;
}

std::vector<DrawnRound> storedRounds(const std::vector<StoredRow>& rows, int nbj, int nbparequipe, int nbparties)
{
    const auto n = static_cast<std::size_t>(nbparequipe);
    const auto byRound = rowsByRound(rows, nbj);
    std::vector<DrawnRound> rounds;
    for (int tour = 1; tour <= nbparties; ++tour) {
        DrawnRound round;
        round.tour = tour;
        const auto found = byRound.find(tour);
        // A round with no stored rows still gives a DrawnRound, with no games or byes.
        for (const StoredRow* row : found == byRound.end() ? RoundRows{} : found->second) {
            if (row->J[0] == 0) {
                for (std::size_t i = 1; i < 2 * n; ++i)
                    if (row->J[i] != 0)
                        round.exempts.push_back(row->J[i]);
                continue;
            }
            Game game;
            // Only the first n places of each side are copied; the rest stay 0.
            std::copy_n(row->J.begin(), n, game.team1.begin());
            std::copy_n(row->J.begin() + static_cast<std::ptrdiff_t>(n), n, game.team2.begin());
            game.equipe_1 = game.team1[0];
            game.equipe_2 = game.team2[0];  // 0: a bye game
            game.terrain = row->t;
            round.rencontres.push_back(game);
        }
        rounds.push_back(std::move(round));
    }
    return rounds;
}

}  // namespace qv::draws
