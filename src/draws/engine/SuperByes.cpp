#include "SuperByes.h"

#include <algorithm>
#include <cstdint>

namespace qv::draws {

namespace {

using Team = std::array<int, 3>;

struct Place {
    Team* team = nullptr;
    Team* opponents = nullptr;
    bool firstSide = false;
    std::size_t index = 0;
};

// Where a code plays in a round, or a place without a team when he does not play there.
Place placeOf(Rencontres& round, int code)
{
    for (Game& game : round)
        for (Team* team : {&game.team1, &game.team2}) {
            const auto found = std::find(team->begin(), team->end(), code);
            if (found != team->end())
                return {team, team == &game.team1 ? &game.team2 : &game.team1, team == &game.team1,
                        static_cast<std::size_t>(found - team->begin())};
        }
    return {};
}

template <typename Visit>
void forEachPlayer(const Team& team, int except, Visit visit)
{
    for (const int code : team)
        if (code > 0 && code != except)
            visit(code);
}

class ByesSearch {
public:
    ByesSearch(std::vector<DrawnRound>& rounds, const std::vector<bool>& tireur, int nbj, int r)
        : rounds_(rounds), tireur_(tireur), firstLeftover_(nbj - r + 1), flags_(static_cast<std::size_t>(nbj) + 1),
          satOut_(static_cast<std::size_t>(nbj) + 1)
    {}

    bool satOut(int code) const { return satOut_[static_cast<std::size_t>(code)]; }

    // The codes of `leftover`'s kind that a round places, ascending.
    std::vector<int> candidates(int leftover) const
    {
        std::vector<int> codes;
        for (int c = 1; c < firstLeftover_; ++c)
            if (tireur_[static_cast<std::size_t>(c)] == tireur_[static_cast<std::size_t>(leftover)])
                codes.push_back(c);
        return codes;
    }

    // The forward search's checks, over rounds 1 to t, round t itself included: c's team-mates
    // against k's, then c's opponents when on the first side against k's on the first side,
    // then every opponent of c against k's on the second side. Bits are set with an OR, so that
    // an opponent met twice keeps his bit.
    bool passesChecks(int c, int k, int t)
    {
        std::fill(flags_.begin(), flags_.end(), 0);
        forEachRoundUpTo(t, c, [&](const Place& at) { forEachPlayer(*at.team, c, [&](int mate) { flag(mate) = 1; }); });
        bool clash = false;
        forEachRoundUpTo(t, k, [&](const Place& at) {
            forEachPlayer(*at.team, k, [&](int mate) { clash = clash || flag(mate) == 1; });
        });
        for (const bool firstSide : {true, false}) {
            if (clash)
                return false;
            forEachRoundUpTo(t, c, [&](const Place& at) {
                if (at.firstSide == firstSide)
                    forEachPlayer(*at.opponents, 0, [&](int opponent) { flag(opponent) |= 2; });
            });
            forEachRoundUpTo(t, k, [&](const Place& at) {
                if (at.firstSide == firstSide)
                    forEachPlayer(*at.opponents, 0, [&](int opponent) { clash = clash || (flag(opponent) & 2) != 0; });
            });
        }
        return !clash;
    }

    // How many of k's team-mates and opponents of the rounds before t c's round t would give
    // him again, team-mates against team-mates and opponents against opponents.
    int repeatsIfSwapped(int c, int k, int t)
    {
        std::fill(flags_.begin(), flags_.end(), 0);
        forEachRoundUpTo(t - 1, k, [&](const Place& at) {
            forEachPlayer(*at.team, k, [&](int mate) { flag(mate) |= 1; });
            forEachPlayer(*at.opponents, 0, [&](int opponent) { flag(opponent) |= 2; });
        });
        const Place at = placeOf(round(t), c);
        int repeats = 0;
        forEachPlayer(*at.team, c, [&](int mate) { repeats += (flag(mate) & 1) != 0; });
        forEachPlayer(*at.opponents, 0, [&](int opponent) { repeats += (flag(opponent) & 2) != 0; });
        return repeats;
    }

    void swapIn(int c, int k, int t)
    {
        const Place at = placeOf(round(t), c);
        (*at.team)[at.index] = k;
        satOut_[static_cast<std::size_t>(c)] = true;
    }

private:
    Rencontres& round(int t) { return rounds_[static_cast<std::size_t>(t - 1)].rencontres; }
    std::uint8_t& flag(int code) { return flags_[static_cast<std::size_t>(code)]; }

    template <typename Visit>
    void forEachRoundUpTo(int t, int code, Visit visit)
    {
        for (int u = 1; u <= t; ++u) {
            const Place at = placeOf(round(u), code);
            if (at.team)
                visit(at);
        }
    }

    std::vector<DrawnRound>& rounds_;
    const std::vector<bool>& tireur_;
    int firstLeftover_;
    std::vector<std::uint8_t> flags_;
    std::vector<bool> satOut_;
};

}  // namespace

SuperByes exemptsuper(std::vector<DrawnRound>& rounds, const std::vector<bool>& tireur, int nbj, int r,
                      ByesFallback fallback)
{
    SuperByes result;
    if (r <= 0 || rounds.empty())
        return result;
    for (int k = nbj; k > nbj - r; --k)
        result.byes.push_back({1, k});

    ByesSearch search(rounds, tireur, nbj, r);
    const int lastRound = static_cast<int>(rounds.size());
    for (int k = nbj; k > nbj - r; --k) {
        const std::vector<int> candidates = search.candidates(k);
        auto cursor = candidates.begin();
        for (int t = 2; t <= lastRound; ++t) {
            // The forward search, as far as its candidates go.
            for (; cursor != candidates.end(); ++cursor)
                if (!search.satOut(*cursor) && search.passesChecks(*cursor, k, t))
                    break;
            int chosen = 0;
            if (cursor != candidates.end()) {
                chosen = *cursor++;
            } else if (fallback == ByesFallback::On) {
                // Run out: any player of k's kind who has not sat out, the fewest repeats first.
                int fewest = 0;
                for (const int c : candidates) {
                    if (search.satOut(c))
                        continue;
                    const int repeats = search.repeatsIfSwapped(c, k, t);
                    if (chosen == 0 || repeats < fewest) {
                        chosen = c;
                        fewest = repeats;
                    }
                    if (fewest == 0)
                        break;
                }
            }
            if (chosen == 0) {
                result.byes.clear();
                result.failedCode = k;
                result.failedShooter = tireur[static_cast<std::size_t>(k)];
                return result;
            }
            search.swapIn(chosen, k, t);
            result.byes.push_back({t, chosen});
        }
    }
    return result;
}

}  // namespace qv::draws
