/*
 * Counts repeats by replaying the rounds in order through two PairCounts tables, one for
 * team-mates and one for opponents. cumulativeRepeats adds each pair's second and later meetings
 * and keeps a snapshot of the running totals after every round.
 */
#include "PairRepeats.h"

#include <cstdint>

namespace qv::schedules {

namespace {

class PairCounts {
public:
    // A (players + 1) square of counts indexed by code. Only the cells with a <= b are used, since
    // meet puts the smaller code first.
    explicit PairCounts(int players) : size_(static_cast<std::size_t>(players) + 1), counts_(size_ * size_) {}

    // Counts the meeting and tells whether the pair had met before.
    bool meet(int a, int b)
    {
        if (a > b)
            std::swap(a, b);
        auto& count = counts_[static_cast<std::size_t>(a) * size_ + static_cast<std::size_t>(b)];
        // A first meeting returns false and each later one true, so a pair that meets in rounds 1
        // and 3 adds one repeat.
        return count++ > 0;
    }

private:
    std::size_t size_;
    std::vector<std::uint16_t> counts_;
};

}  // namespace

std::vector<Repeats> cumulativeRepeats(const std::vector<draws::Rencontres>& rounds, int players)
{
    PairCounts mates(players), opponents(players);
    std::vector<Repeats> cumulative;
    Repeats total;
    for (const draws::Rencontres& round : rounds) {
        for (const draws::Game& game : round)
            for (const auto* team : {&game.team1, &game.team2}) {
                const auto* other = team == &game.team1 ? &game.team2 : &game.team1;
                // A team's places are read only up to its first empty one. Opponent pairs are
                // taken from team1's side alone, so each is counted once per game.
                for (std::size_t i = 0; i < team->size() && (*team)[i] > 0; ++i) {
                    for (std::size_t j = i + 1; j < team->size() && (*team)[j] > 0; ++j)
                        total.mates += mates.meet((*team)[i], (*team)[j]);
                    if (team == &game.team1)
                        for (std::size_t j = 0; j < other->size() && (*other)[j] > 0; ++j)
                            total.opponents += opponents.meet((*team)[i], (*other)[j]);
                }
            }
        cumulative.push_back(total);
    }
    return cumulative;
}

}  // namespace qv::schedules
