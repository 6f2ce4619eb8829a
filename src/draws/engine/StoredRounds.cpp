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

class RoundCodes {
public:
    explicit RoundCodes(int nbj) : seen_(static_cast<std::size_t>(nbj) + 1, 0) {}

    // A code of the round: it must be one of 1 to nbj, not met before in the round.
    bool place(int code)
    {
        if (code < 1 || code >= static_cast<int>(seen_.size()) || seen_[code] != 0)
            return false;
        seen_[code] = 1;
        return true;
    }

    bool everyCodePlaced() const { return std::count(seen_.begin() + 1, seen_.end(), 0) == 0; }

private:
    std::vector<char> seen_;
};

bool placeTeam(RoundCodes& codes, const StoredRow& row, int first, int n)
{
    for (int i = first; i < first + n; ++i)
        if (!codes.place(row.J[i]))
            return false;
    return true;
}

bool isEmptyTeam(const StoredRow& row, int first, int n)
{
    return std::all_of(row.J.begin() + first, row.J.begin() + first + n, [](int code) { return code == 0; });
}

bool placeRow(RoundCodes& codes, const StoredRow& row, int n)
{
    if (row.J[0] == 0) {  // byes: every code other than 0 from J2 to J(2n)
        for (int i = 1; i < 2 * n; ++i)
            if (row.J[i] != 0 && !codes.place(row.J[i]))
                return false;
        return true;
    }
    return placeTeam(codes, row, 0, n) && (isEmptyTeam(row, n, n) || placeTeam(codes, row, n, n));
}

bool isCompleteRound(const RoundRows& rows, int nbj, int n)
{
    RoundCodes codes(nbj);
    for (const StoredRow* row : rows)
        if (!placeRow(codes, *row, n))
            return false;
    return codes.everyCodePlaced();
}

}  // namespace

StoredRoundsCheck checkStoredRounds(const std::vector<StoredRow>& rows, int nbj, int nbparequipe, int nbparties)
{
    StoredRoundsCheck check;
    const auto rounds = rowsByRound(rows, nbj);
    for (int tour = 1; tour <= nbparties; ++tour) {
        const auto found = rounds.find(tour);
        if (found == rounds.end()) {
            if (check.missing == 0)
                check.missing = tour;
        } else if (check.broken == 0 && !isCompleteRound(found->second, nbj, nbparequipe)) {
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
        for (const StoredRow* row : found == byRound.end() ? RoundRows{} : found->second) {
            if (row->J[0] == 0) {
                for (std::size_t i = 1; i < 2 * n; ++i)
                    if (row->J[i] != 0)
                        round.exempts.push_back(row->J[i]);
                continue;
            }
            Game game;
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
