/*
 * Builds the extra round from the byes of the rounds already drawn. metIn first records every pair
 * who were team-mates and every pair who were opponents. candidatesOf lists the byes in the order
 * they will be tried, and Candidates hands out each code at most once, even when it sat out
 * several times. The number of games is the count of distinct codes divided by two teams' worth of
 * players. Singles look for an opponent not met before, and teams look for players never partnered
 * before. When no candidate fits, the first free code is taken anyway.
 */
#include "ExtraRound.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

namespace qv::draws {

namespace {

using Pair = std::pair<int, int>;
using Side = std::array<int, 3>;

Pair pairOf(int a, int b) { return a < b ? Pair{a, b} : Pair{b, a}; }

// Who has played with whom, and against whom, in the rounds drawn.
struct Met {
    std::set<Pair> mates;
    std::set<Pair> opponents;
};

std::vector<int> playersOf(const Side& side)
{
    std::vector<int> players;
    for (const int code : side)
        if (code >= 1)
            players.push_back(code);
    return players;
}

Met metIn(const std::vector<DrawnRound>& rounds)
{
    Met met;
    for (const DrawnRound& round : rounds)
        for (const Game& game : round.rencontres) {
            const auto one = playersOf(game.team1), two = playersOf(game.team2);
            for (const auto* side : {&one, &two})
                for (std::size_t i = 0; i < side->size(); ++i)
                    for (std::size_t j = i + 1; j < side->size(); ++j)
                        met.mates.insert(pairOf((*side)[i], (*side)[j]));
            for (const int a : one)
                for (const int b : two)
                    met.opponents.insert(pairOf(a, b));
        }
    return met;
}

struct Bye {
    int tour = 0;
    int code = 0;
    bool tireur = false;
};

// Every bye of the draw: shooters first, then by round, the higher code first within a round.
std::vector<int> candidatesOf(const std::vector<DrawnRound>& rounds, const std::vector<bool>& tireur)
{
    std::vector<Bye> byes;
    for (const DrawnRound& round : rounds)
        for (const int code : round.exempts) {
            const auto at = static_cast<std::size_t>(code);
            // A code outside the shooter table counts as a pointer instead of being read out of
            // range.
            byes.push_back({round.tour, code, code >= 0 && at < tireur.size() && tireur[at]});
        }
    std::stable_sort(byes.begin(), byes.end(), [](const Bye& a, const Bye& b) {
        if (a.tireur != b.tireur)
            return a.tireur;
        // Example: byes (round 1, code 7), (round 1, code 9), and shooter (round 2, code 4) are
        // tried in the order 4, 9, 7.
        return a.tour != b.tour ? a.tour < b.tour : a.code > b.code;
    });
    std::vector<int> codes;
    codes.reserve(byes.size());
    for (const Bye& bye : byes)
        codes.push_back(bye.code);
    return codes;
}

class Candidates {
public:
    explicit Candidates(std::vector<int> codes) : codes_(std::move(codes)) {}

    int distinctLeft() const
    {
        // Distinct codes minus those placed: byes 9, 7, 9 with nothing placed leave 2.
        return static_cast<int>(std::set<int>(codes_.begin(), codes_.end()).size()) - static_cast<int>(placed_.size());
    }

    // The first candidate from position `from` on that is not placed and that `fits`, with its
    // position; else the first candidate not placed, wherever it stands.
    template <typename Fits>
    std::pair<int, std::size_t> take(std::size_t from, Fits fits)
    {
        // The search starts after the position of the last player taken for the same game or team,
        // and the second loop ignores fits.
        for (std::size_t i = from; i < codes_.size(); ++i)
            if (isFree(codes_[i]) && fits(codes_[i]))
                return place(i);
        for (std::size_t i = 0; i < codes_.size(); ++i)
            if (isFree(codes_[i]))
                return place(i);
        return {0, codes_.size()};  // not reached: the games are counted from the players left
    }

    const std::vector<int>& placed() const { return placed_; }

private:
    bool isFree(int code) const { return std::find(placed_.begin(), placed_.end(), code) == placed_.end(); }

    std::pair<int, std::size_t> place(std::size_t at)
    {
        placed_.push_back(codes_[at]);
        // The position after the one taken becomes the starting point for the next player of the
        // same game or team.
        return {codes_[at], at + 1};
    }

    std::vector<int> codes_;
    std::vector<int> placed_;
};

// One team of the mêlée: a first player, then players who have never been in a team with any
// player already chosen for it.
Side makeTeam(Candidates& candidates, const Met& met, int nbparequipe)
{
    Side team{};
    std::size_t from = 0;
    for (int k = 0; k < nbparequipe; ++k) {
        // A candidate fits only if it has not been a team-mate of any player already chosen for
        // this team.
        const auto fits = [&](int code) {
            for (int j = 0; j < k; ++j)
                if (met.mates.contains(pairOf(team[static_cast<std::size_t>(j)], code)))
                    return false;
            return true;
        };
        std::tie(team[static_cast<std::size_t>(k)], from) = candidates.take(from, fits);
    }
    return team;
}

}  // namespace

ExtraRound tirtourcompl(const std::vector<DrawnRound>& rounds, const ExtraRoundInput& input)
{
    ExtraRound extra;
    extra.round.tour = input.tour;
    const Met met = metIn(rounds);
    Candidates candidates(candidatesOf(rounds, input.tireur));
    // Example: 5 distinct byes in teams of 2 give 5 / 4 = 1 game, and one player is not placed.
    const int games = candidates.distinctLeft() / (2 * input.nbparequipe);
    for (int g = 1; g <= games; ++g) {
        Game game;
        // Games beyond lastPitch get pitch -1; with lastPitch 3, game 4 gets -1.
        game.terrain = g <= input.lastPitch ? g : -1;
        game.equipe_1 = 2 * g - 1;
        game.equipe_2 = 2 * g;
        if (input.nbparequipe == 1) {
            std::size_t from = 0;
            // The first player is any free candidate; the opponent is then looked for after that
            // player's position, among codes never met as an opponent.
            std::tie(game.team1[0], from) = candidates.take(0, [](int) { return true; });
            const int first = game.team1[0];
            const auto notMet = [&](int code) { return !met.opponents.contains(pairOf(first, code)); };
            game.team2[0] = candidates.take(from, notMet).first;
        } else {
            game.team1 = makeTeam(candidates, met, input.nbparequipe);
            game.team2 = makeTeam(candidates, met, input.nbparequipe);
        }
        extra.round.rencontres.push_back(game);
    }
    // Every code placed in any game, so the caller can mark those byes as paired.
    extra.placed = candidates.placed();
    return extra;
}

}  // namespace qv::draws
