#include "SuperByes.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace qv::draws {

namespace {

using Team = std::array<int, 3>;

// Candidate places weighed before the search keeps the best placement found so far: a few
// milliseconds, and enough to find one without repeats wherever the tournament leaves room.
constexpr long searchBudget = 100000;

// Where a code plays in a round.
struct Place {
    int game = -1;  // none: the code does not play in the round
    int side = 0;   // 0 in the game's first team, 1 in its second
    std::size_t slot = 0;
};

enum Relation : std::size_t { mates = 0, opponents = 1 };

// One step of the search: the leftover code who plays round `tour`.
struct Step {
    int leftover = 0;
    int tour = 0;
};

struct Option {
    int repeats = 0;
    int code = 0;
};

class ByesSearch {
public:
    ByesSearch(std::vector<DrawnRound>& rounds, const std::vector<bool>& tireur, int nbj, int r)
        : rounds_(rounds), tireur_(tireur), nbj_(nbj), r_(r), firstLeftover_(nbj - r + 1),
          places_(rounds.size(), std::vector<Place>(static_cast<std::size_t>(nbj) + 1)),
          out_(static_cast<std::size_t>(nbj) + 1),
          meetings_(2 * static_cast<std::size_t>(r) * (static_cast<std::size_t>(nbj) + 1))
    {
        for (std::size_t u = 0; u < rounds.size(); ++u) {
            const Rencontres& games = rounds[u].rencontres;
            for (std::size_t g = 0; g < games.size(); ++g)
                for (const int side : {0, 1}) {
                    const Team& team = side == 0 ? games[g].team1 : games[g].team2;
                    for (std::size_t slot = 0; slot < team.size(); ++slot)
                        if (team[slot] > 0 && team[slot] <= nbj)
                            places_[u][static_cast<std::size_t>(team[slot])] = {static_cast<int>(g), side, slot};
                }
        }
        for (int c = 1; c < firstLeftover_; ++c)
            ofKind_[tireur[static_cast<std::size_t>(c)]].push_back(c);
        for (int k = nbj; k >= firstLeftover_; --k)
            for (int t = 2; t <= static_cast<int>(rounds.size()); ++t)
                steps_.push_back({k, t});
        path_.resize(steps_.size());
        options_.resize(steps_.size());
    }

    const std::vector<Step>& steps() const { return steps_; }

    // The player who sits out at each step, or nothing when a step finds no player at all.
    std::vector<int> search()
    {
        visit(0, 0);
        return unserved_ ? std::vector<int>{} : bestPath_;
    }

    // The leftover code of the step that found no player, or 0.
    int unserved() const { return unserved_; }

    // Leftover k takes c's place in round t, or gives it back: the change in repeats.
    int takePlace(const Step& step, int c, int direction)
    {
        const Place at = places_[static_cast<std::size_t>(step.tour - 1)][static_cast<std::size_t>(c)];
        Game& game = rounds_[static_cast<std::size_t>(step.tour - 1)].rencontres[static_cast<std::size_t>(at.game)];
        Team& own = at.side == 0 ? game.team1 : game.team2;
        const Team& other = at.side == 0 ? game.team2 : game.team1;
        int change = 0;
        const auto meetAll = [&](const Team& team, Relation relation, bool skipPlace) {
            for (std::size_t slot = 0; slot < team.size(); ++slot) {
                const int x = team[slot];
                if (x <= 0 || (skipPlace && slot == at.slot))
                    continue;
                if (isLeftover(x))
                    change += meet(x, c, relation, -direction);  // placed before: c no longer plays there
                change += meet(step.leftover, x, relation, direction);
            }
        };
        meetAll(own, mates, true);
        meetAll(other, opponents, false);
        own[at.slot] = direction > 0 ? step.leftover : c;
        out_[static_cast<std::size_t>(c)] = direction > 0;
        return change;
    }

private:
    bool isLeftover(int code) const { return code >= firstLeftover_; }

    // The meetings of a pair with a leftover code in it, held by its higher code; the change
    // in repeats when the pair meets once more (direction 1) or once less (-1).
    int meet(int a, int b, Relation relation, int direction)
    {
        if (isLeftover(b) && b > a)
            std::swap(a, b);
        int& count = meetings_[(relation * static_cast<std::size_t>(r_) + static_cast<std::size_t>(nbj_ - a))
                                   * (static_cast<std::size_t>(nbj_) + 1)
                               + static_cast<std::size_t>(b)];
        const int before = count;
        count += direction;
        return direction > 0 ? (before >= 1 ? 1 : 0) : (before >= 2 ? -1 : 0);
    }

    bool playsIn(int t, int c) const
    {
        return places_[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(c)].game >= 0;
    }

    // Depth first over the steps, each step's players weighed by the repeats they bring, the
    // fewest first; a branch that cannot do better than the best placement found is left.
    void visit(std::size_t depth, int repeats)
    {
        if (depth == steps_.size()) {
            if (best_ < 0 || repeats < best_) {
                best_ = repeats;
                bestPath_ = path_;
            }
            return;
        }
        const Step step = steps_[depth];
        std::vector<Option>& options = options_[depth];
        options.clear();
        for (const int c : ofKind_[tireur_[static_cast<std::size_t>(step.leftover)]]) {
            if (out_[static_cast<std::size_t>(c)] || !playsIn(step.tour, c))
                continue;
            ++work_;
            const int change = takePlace(step, c, 1);
            takePlace(step, c, -1);
            options.push_back({change, c});
        }
        if (options.empty()) {
            unserved_ = step.leftover;  // the counts made sure of the players: rounds that leave one out
            return;
        }
        std::stable_sort(options.begin(), options.end(),
                         [](const Option& a, const Option& b) { return a.repeats < b.repeats; });
        for (const Option& option : options) {
            if (unserved_ || best_ == 0 || (best_ >= 0 && (repeats + option.repeats >= best_ || work_ > searchBudget)))
                return;
            path_[depth] = option.code;
            takePlace(step, option.code, 1);
            visit(depth + 1, repeats + option.repeats);
            takePlace(step, option.code, -1);
        }
    }

    std::vector<DrawnRound>& rounds_;
    const std::vector<bool>& tireur_;
    int nbj_, r_, firstLeftover_;
    std::vector<std::vector<Place>> places_;  // by round, then code: where the rounds as drawn place him
    std::vector<int> ofKind_[2];              // the codes a round places, pointers then shooters
    std::vector<bool> out_;                   // sits out a round from 2 on
    std::vector<int> meetings_;
    std::vector<Step> steps_;
    std::vector<std::vector<Option>> options_;  // by depth, kept between visits
    std::vector<int> path_, bestPath_;
    int best_ = -1;  // the repeats of the best placement found; none found yet
    int unserved_ = 0;
    long work_ = 0;
};

// The first leftover code, from the highest down, whose kind has no player left to sit out
// for him once the leftovers before him are served; 0 when every one is served.
int firstLeftoverUnserved(const std::vector<bool>& tireur, int nbj, int r, int rounds)
{
    int left[2] = {0, 0};  // by kind: pointers, shooters
    for (int c = 1; c <= nbj - r; ++c)
        ++left[tireur[static_cast<std::size_t>(c)]];
    for (int k = nbj; k > nbj - r; --k) {
        int& ofKind = left[tireur[static_cast<std::size_t>(k)]];
        ofKind -= rounds - 1;
        if (ofKind < 0)
            return k;
    }
    return 0;
}

SuperByes failure(const std::vector<bool>& tireur, int k)
{
    SuperByes result;
    result.failedCode = k;
    result.failedShooter = tireur[static_cast<std::size_t>(k)];
    return result;
}

}  // namespace

SuperByes exemptsuper(std::vector<DrawnRound>& rounds, const std::vector<bool>& tireur, int nbj, int r)
{
    SuperByes result;
    if (r <= 0 || rounds.empty())
        return result;
    if (const int k = firstLeftoverUnserved(tireur, nbj, r, static_cast<int>(rounds.size())))
        return failure(tireur, k);

    ByesSearch search(rounds, tireur, nbj, r);
    const std::vector<int> sittingOut = search.search();
    const std::vector<Step>& steps = search.steps();
    if (search.unserved())
        return failure(tireur, search.unserved());
    for (int k = nbj; k > nbj - r; --k)
        result.byes.push_back({1, k});
    for (std::size_t i = 0; i < steps.size(); ++i) {
        search.takePlace(steps[i], sittingOut[i], 1);
        result.byes.push_back({steps[i].tour, sittingOut[i]});
    }
    return result;
}

}  // namespace qv::draws
