/*
 * Finds the pairings of players that repeat an earlier round. Teams sorts the player rows by
 * round, team and code, so forEach can walk each team as one run and `of` can find a team by
 * binary search. Two Meetings, one for team-mates and one for opponents, record each pairing with
 * its first round and report the later meetings.
 */
#include "RepeatedPairings.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace qv::draws {

namespace {

using Team = std::span<const EvolutionRow>;

// The players of each team, found by round and team number in rows sorted that way.
class Teams {
public:
    explicit Teams(std::vector<EvolutionRow> places) : places_(std::move(places))
    {
        // Sorting by code makes team-mate pairs come out lower code first. The order by round and
        // team is also what equal_range in `of` relies on.
        std::sort(places_.begin(), places_.end(), [](const EvolutionRow& a, const EvolutionRow& b) {
            return std::tie(a.tour, a.equipe, a.joueur) < std::tie(b.tour, b.equipe, b.joueur);
        });
    }

    template <class Visit>
    void forEach(Visit visit) const
    {
        for (auto first = places_.begin(); first != places_.end();) {
            const auto last = std::find_if(first, places_.end(), [&](const EvolutionRow& row) {
                return row.tour != first->tour || row.equipe != first->equipe;
            });
            visit(Team(first, last));
            first = last;
        }
    }

    Team of(int tour, int equipe) const
    {
        // A round and team with no rows give an empty span, so a game naming such a team adds no
        // opponents.
        const auto [first, last] = std::equal_range(places_.begin(), places_.end(), EvolutionRow{tour, equipe, 0, 0},
                                                    [](const EvolutionRow& a, const EvolutionRow& b) {
                                                        return std::tie(a.tour, a.equipe) < std::tie(b.tour, b.equipe);
                                                    });
        return Team(first, last);
    }

private:
    std::vector<EvolutionRow> places_;
};

// The pairings met, each with the first round it was met in; those of a later round repeat it.
class Meetings {
public:
    void add(int tour, int joueur, int other)
    {
        met_.push_back({tour, joueur, other});
        // The earliest round is kept whatever order the meetings arrive in.
        auto [found, added] = first_.try_emplace(key(joueur, other), tour);
        if (!added)
            found->second = std::min(found->second, tour);
    }

    std::vector<RepeatedPair> repeats() const
    {
        std::vector<RepeatedPair> repeated;
        // A pairing met twice within its first round is not a repeat. If it is met in rounds 1 and
        // 3, only the round 3 meeting is reported.
        for (const RepeatedPair& pair : met_)
            if (pair.tour > first_.at(key(pair.joueur, pair.other)))
                repeated.push_back(pair);
        const auto byRound = [](const RepeatedPair& a, const RepeatedPair& b) {
            return std::tie(a.tour, a.joueur, a.other) < std::tie(b.tour, b.joueur, b.other);
        };
        std::sort(repeated.begin(), repeated.end(), byRound);
        // Drops identical triples, such as those that come from a game listed twice in `games`.
        repeated.erase(std::unique(repeated.begin(), repeated.end()), repeated.end());
        return repeated;
    }

private:
    // Either order of the two codes is the same pairing.
    static std::uint64_t key(int a, int b)
    {
        const auto low = static_cast<std::uint32_t>(std::min(a, b)), high = static_cast<std::uint32_t>(std::max(a, b));
        // Both codes go through unsigned 32 bits with the lower one in the high half, so (3, 7)
        // and (7, 3) map to one key.
        return std::uint64_t{low} << 32 | high;
    }

    std::vector<RepeatedPair> met_;
    std::unordered_map<std::uint64_t, int> first_;
};

}  // namespace

RepeatedPairings repeatedPairings(std::vector<EvolutionRow> places, const std::vector<ScoresRow>& games)
{
    const Teams teams(std::move(places));
    Meetings mates, opponents;
    teams.forEach([&](Team team) {
        for (std::size_t i = 0; i < team.size(); ++i)
            for (std::size_t j = i + 1; j < team.size(); ++j)
                if (team[i].joueur != team[j].joueur)
                    mates.add(team[i].tour, team[i].joueur, team[j].joueur);
    });
    for (const ScoresRow& game : games)
        for (const EvolutionRow& a : teams.of(game.tour, game.equipe_1))
            for (const EvolutionRow& b : teams.of(game.tour, game.equipe_2))
                opponents.add(game.tour, a.joueur, b.joueur);
    return {mates.repeats(), opponents.repeats()};
}

}  // namespace qv::draws
