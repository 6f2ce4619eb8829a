/*
 * Grows a super-mêlée schedule round by round. Round 1 comes from superFormulaRound, and each
 * later round is found by RoundSearch, which shuffles the codes into places and anneals them by
 * swaps, scored against the pair counts that record keeps for the rounds before. Each Partial
 * carries its rounds, those symmetric counts and its costs. searchSchedule expands every kept
 * Partial into several children, sorts them and cuts the list back to the beam width. A
 * RoundSearch holds references to its Partial's counts, so those counts must outlive it unchanged.
 */
#include "ScheduleSearch.h"

#include "draws/engine/SuperRound.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace qv::schedules {

namespace {

// One round being searched: the players in their places, teams 2g (first side) and 2g + 1
// (second side) of game g, each team's first place holding a first player.
class RoundSearch {
public:
    // mateWeight_ exceeds the P x P x games opponent pairs of a whole round, so one repeated
    // team-mate costs more than any number of repeated opponents: for P = 2 and 3 games, 13
    // against at most 12. placeOf_ is indexed by code from 1 to players_, so it has one more slot
    // than places_.
    RoundSearch(int games, int nbparequipe, const std::vector<std::uint8_t>& mates,
                const std::vector<std::uint8_t>& opponents)
        : games_(games), size_(nbparequipe), players_(2 * nbparequipe * games),
          mateWeight_(nbparequipe * nbparequipe * games + 1), mates_(mates), opponents_(opponents),
          places_(static_cast<std::size_t>(players_)), placeOf_(static_cast<std::size_t>(players_) + 1)
    {}

    // Each team's place 0 gets one of codes 1 to 2 x games and the other places get the rest.
    // Because anneal swaps only place 0 with place 0, or other places with other places, this
    // split holds. The cost is then recomputed from scratch, and anneal starts from it.
    void shuffle(std::mt19937_64& random)
    {
        std::vector<int> leaders(static_cast<std::size_t>(2 * games_)),
            others(static_cast<std::size_t>(players_ - 2 * games_));
        std::iota(leaders.begin(), leaders.end(), 1);
        std::iota(others.begin(), others.end(), 2 * games_ + 1);
        std::shuffle(leaders.begin(), leaders.end(), random);
        std::shuffle(others.begin(), others.end(), random);
        std::size_t l = 0, o = 0;
        for (int team = 0; team < 2 * games_; ++team)
            for (int k = 0; k < size_; ++k)
                put(place(team, k), k == 0 ? leaders[l++] : others[o++]);
        cost_ = totalCost();
    }

    // Simulated annealing over swaps of two first players or of two other players.
    void anneal(long long moves, std::mt19937_64& random)
    {
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::uniform_int_distribution<int> team(0, 2 * games_ - 1);
        std::uniform_int_distribution<int> otherPlace(1, std::max(size_ - 1, 1));
        const double hot = 1.5, cold = 0.02;
        // Geometric cooling: after `moves` steps the temperature has fallen exactly from hot to
        // cold. The max keeps a zero move count from dividing by zero.
        const double cooling = std::pow(cold / hot, 1.0 / static_cast<double>(std::max(moves, 1LL)));
        double temperature = hot;
        // The loop stops early once no repeat remains. A move skipped by the continue below still
        // counts and still cools the temperature.
        for (long long move = 0; move < moves && cost_ > 0; ++move, temperature *= cooling) {
            // Leaders are swapped with probability 1 / P, their share of the places, e.g. one move
            // in three for teams of three.
            const bool leaders = unit(random) * size_ < 1.0;
            const int k1 = leaders ? 0 : otherPlace(random), k2 = leaders ? 0 : otherPlace(random);
            const int t1 = team(random), t2 = team(random);
            if (t1 == t2)
                continue;
            const int a = places_[static_cast<std::size_t>(place(t1, k1))];
            const int b = places_[static_cast<std::size_t>(place(t2, k2))];
            // The exact change in cost: each player's cost in the new team minus its cost in the
            // old one, leaving the swap partner out. This is because t1 != t2 means a and b are
            // never mates, and if they face each other they still do after the swap. For example,
            // a dropping one repeated mate (weight 13) and gaining one repeated opponent gives
            // delta -12.
            const int delta = costAt(a, t2, b) + costAt(b, t1, a) - costAt(a, t1, b) - costAt(b, t2, a);
            // Metropolis rule: a worse move of delta 1 passes with probability exp(-1 / 1.5),
            // about 0.51, at the start and practically never near 0.02. A repeated mate weighing
            // 13 is rarely accepted even when hot.
            if (delta <= 0 || unit(random) < std::exp(-delta / temperature)) {
                put(place(t2, k2), a);
                put(place(t1, k1), b);
                cost_ += delta;
            }
        }
    }

    long long cost() const { return cost_; }

    // Teams 2g and 2g + 1 become team1 and team2 of game g, place by place.
    draws::Rencontres round() const
    {
        draws::Rencontres round(static_cast<std::size_t>(games_));
        for (int g = 0; g < games_; ++g)
            for (int k = 0; k < size_; ++k) {
                round[static_cast<std::size_t>(g)].team1[static_cast<std::size_t>(k)] =
                    places_[static_cast<std::size_t>(place(2 * g, k))];
                round[static_cast<std::size_t>(g)].team2[static_cast<std::size_t>(k)] =
                    places_[static_cast<std::size_t>(place(2 * g + 1, k))];
            }
        return round;
    }

private:
    int place(int team, int k) const { return team * size_ + k; }
    // Places are laid out team by team, so a place index divided by P gives its team.
    int teamOf(int code) const { return placeOf_[static_cast<std::size_t>(code)] / size_; }

    void put(int where, int code)
    {
        places_[static_cast<std::size_t>(where)] = code;
        placeOf_[static_cast<std::size_t>(code)] = where;
    }

    // Only whether the pair has met counts, not how often: a pair that met three times costs as
    // much as one that met once.
    bool met(const std::vector<std::uint8_t>& counts, int a, int b) const
    {
        return counts[static_cast<std::size_t>(a) * static_cast<std::size_t>(players_ + 1)
                      + static_cast<std::size_t>(b)]
               > 0;
    }

    // The repeats `code` would make in `team`, leaving `apart` out.
    long long costAt(int code, int team, int apart) const
    {
        long long cost = 0;
        for (int k = 0; k < size_; ++k) {
            const int mate = places_[static_cast<std::size_t>(place(team, k))];
            if (mate != code && mate != apart && met(mates_, code, mate))
                cost += mateWeight_;
            // team ^ 1 is the other side of the same game, since teams 2g and 2g + 1 differ only
            // in the lowest bit.
            const int opponent = places_[static_cast<std::size_t>(place(team ^ 1, k))];
            if (opponent != apart && opponent != code && met(opponents_, code, opponent))
                ++cost;
        }
        return cost;
    }

    long long totalCost() const
    {
        long long cost = 0;
        // apart = 0 leaves nobody out, because codes start at 1.
        for (int code = 1; code <= players_; ++code)
            cost += costAt(code, teamOf(code), 0);
        // Each pair was seen from both of its players.
        return cost / 2;
    }

    int games_, size_, players_;
    long long mateWeight_;
    const std::vector<std::uint8_t>& mates_;
    const std::vector<std::uint8_t>& opponents_;
    std::vector<int> places_, placeOf_;
    long long cost_ = 0;
};

// Counts are kept symmetric, in both [a][b] and [b][a], so met can read either order. They stop at
// 255, so a uint8_t never wraps. Each team1 player is paired with each team2 player once per game,
// and each pair within a team once; codes below 1 are skipped.
void record(const draws::Rencontres& round, int players, std::vector<std::uint8_t>& mates,
            std::vector<std::uint8_t>& opponents)
{
    const auto width = static_cast<std::size_t>(players) + 1;
    const auto bump = [&](std::vector<std::uint8_t>& counts, int a, int b) {
        auto& ab = counts[static_cast<std::size_t>(a) * width + static_cast<std::size_t>(b)];
        auto& ba = counts[static_cast<std::size_t>(b) * width + static_cast<std::size_t>(a)];
        ab = ba = static_cast<std::uint8_t>(std::min(ab + 1, 255));
    };
    for (const draws::Game& game : round)
        for (const int a : game.team1) {
            if (a < 1)
                continue;
            for (const int b : game.team2)
                if (b > 0)
                    bump(opponents, a, b);
        }
    for (const draws::Game& game : round)
        for (const auto* team : {&game.team1, &game.team2})
            for (std::size_t i = 0; i < team->size(); ++i)
                for (std::size_t j = i + 1; j < team->size(); ++j)
                    if ((*team)[i] > 0 && (*team)[j] > 0)
                        bump(mates, (*team)[i], (*team)[j]);
}

// A schedule being built: its rounds so far and how often each pair has met in them.
struct Partial {
    std::vector<draws::Rencontres> rounds;
    std::vector<std::uint8_t> mates, opponents;
    long long cost = 0;   // repeats so far, a team-mate counting above every opponent of a round
    long long costs = 0;  // the same summed over every prefix of rounds
};

}  // namespace

std::vector<draws::Rencontres> searchSchedule(int games, int nbparequipe, int rounds, std::uint64_t seed,
                                              const SearchEffort& effort)
{
    std::mt19937_64 random(seed);
    const int players = 2 * nbparequipe * games;
    const auto width = static_cast<std::size_t>(players) + 1;
    // With the defaults, 8 players get max(16000, 200000) = 200000 moves and a beam of 1200 / 8 =
    // 150 clamped to 60, while 384 players get 768000 moves and a beam of 3.
    const long long moves = std::max(effort.movesPerPlayer * players, effort.leastMoves);
    // A beam of schedules: the small sizes, where repeats cannot all be avoided, keep many.
    const auto beamWidth = static_cast<std::size_t>(std::clamp(effort.beamPlayers / players, 1, effort.maxBeam));

    Partial first;
    first.mates.assign(width * width, 0);
    first.opponents.assign(width * width, 0);
    // Round 1 is the formula's and adds no cost; the searched rounds begin at 2.
    first.rounds.push_back(draws::superFormulaRound(1, games, nbparequipe));
    record(first.rounds.back(), players, first.mates, first.opponents);
    std::vector<Partial> beam{std::move(first)};

    // With rounds below 2 this loop does not run, and only the formula's round 1 is returned.
    for (int t = 2; t <= rounds; ++t) {
        // A single starting schedule with a beam of 60 gets 60 children, while a full beam of 60
        // gets max(3, 1) = 3 each, giving 180 candidates that are cut back to 60.
        std::vector<Partial> next;
        // Enough children to fill the beam again, so that it keeps its variety.
        const auto children = std::max<std::size_t>(static_cast<std::size_t>(effort.restarts),
                                                    (beamWidth + beam.size() - 1) / beam.size());
        for (const Partial& partial : beam) {
            // One search per kept schedule is reused by all its children, since shuffle resets its
            // places and cost. It reads partial's counts by reference, and they stay untouched
            // because each child works on a copy.
            RoundSearch search(games, nbparequipe, partial.mates, partial.opponents);
            for (std::size_t child = 0; child < children; ++child) {
                // Random starts: the formula's rounds fit so tightly together that a schedule
                // of them leaves no room for good later rounds.
                search.shuffle(random);
                search.anneal(moves, random);
                // The child copies the parent's rounds and counts and records its own round into
                // that copy only.
                Partial grown = partial;
                grown.rounds.push_back(search.round());
                record(grown.rounds.back(), players, grown.mates, grown.opponents);
                grown.cost += search.cost();
                // costs adds cost after each round. Searched rounds costing 0, 2 and 1 give cost 3
                // and costs 0 + 2 + 3 = 5, so a schedule that repeats late beats one that repeats
                // early.
                grown.costs += grown.cost;
                next.push_back(std::move(grown));
            }
        }
        // Fewest repeats so far come first, then fewest summed over prefixes. The stable sort
        // keeps ties in the order they were made, which with the seeded generator keeps the result
        // deterministic.
        std::stable_sort(next.begin(), next.end(), [](const Partial& a, const Partial& b) {
            return a.cost != b.cost ? a.cost < b.cost : a.costs < b.costs;
        });
        if (next.size() > beamWidth)
            next.resize(beamWidth);
        beam = std::move(next);
    }
    // The final pick is by costs alone, and the first such schedule wins a tie.
    const auto best = std::min_element(beam.begin(), beam.end(),
                                       [](const Partial& a, const Partial& b) { return a.costs < b.costs; });
    return best->rounds;
}

}  // namespace qv::schedules
