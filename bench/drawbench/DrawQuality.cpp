/*
 * Reads a drawn tournament back from its Evolution, scores and tabexempts rows, grouped by round,
 * and counts every way the draw breaks its shape. measureDraw reads the rounds once, then for each
 * round 1 to nbparties checks the places, the games, the team sizes and the pitches, adding bye
 * counts per code into byesOf as it goes. It then counts repeated pairings over those rounds,
 * checks the extra round when the shape has one, and counts rows of rounds out of range. Last it
 * checks the Engages codes. All checks add into the one DrawQuality passed by reference.
 */
#include "DrawQuality.h"

#include "draws/engine/RepeatedPairings.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace qv::bench {

using db::Sql;

namespace {

using Pair = std::pair<int, int>;

// byes and aparie are parallel: aparie[i] belongs to byes[i].
struct Round {
    std::map<int, std::vector<int>> teams;  // team number -> its players
    std::map<int, std::set<int>> pitches;   // team number -> the pitch values of its rows
    std::vector<Pair> games;
    std::vector<int> byes;
    std::vector<int> aparie;  // of each bye
};

// A round number met in any of the three tables creates its Round, so a round with only scores
// rows appears with no teams.
std::map<int, Round> readRounds(db::Database& db, std::int32_t concours)
{
    std::map<int, Round> rounds;
    for (auto rs =
             db.OpenSnapshot(Sql("select tour, equipe, joueur, terrain from Evolution where concours=") << concours);
         !rs.EOF(); rs.MoveNext()) {
        // Each Evolution row adds its player to the team and its terrain to the team's pitch set;
        // a team whose rows disagree ends with more than one pitch.
        Round& round = rounds[rs["tour"].toInt()];
        round.teams[rs["equipe"].toInt()].push_back(rs["joueur"].toInt());
        round.pitches[rs["equipe"].toInt()].insert(rs["terrain"].toInt());
    }
    for (auto rs = db.OpenSnapshot(Sql("select tour, equipe_1, equipe_2 from scores where concours=") << concours);
         !rs.EOF(); rs.MoveNext())
        rounds[rs["tour"].toInt()].games.emplace_back(rs["equipe_1"].toInt(), rs["equipe_2"].toInt());
    for (auto rs = db.OpenSnapshot(Sql("select tour, exempt, aparié from tabexempts where concours=") << concours);
         !rs.EOF(); rs.MoveNext()) {
        Round& round = rounds[rs["tour"].toInt()];
        round.byes.push_back(rs["exempt"].toInt());
        round.aparie.push_back(rs["aparié"].toInt());
    }
    return rounds;
}

// seen is indexed by code 1 to nbj. A code counts as twice when it is out of range or at its
// second sighting only, so a code seen three times counts once. Example: nbj = 4, teams {1,2} and
// {2,3}, no byes: codeTwice 1 for code 2, codeMissing 1 for code 4.
void checkPlaces(const Round& round, int nbj, int r, std::vector<int>& byesOf, DrawQuality& q)
{
    std::vector<int> seen(static_cast<std::size_t>(nbj) + 1, 0);
    const auto place = [&](int code) {
        if (code < 1 || code > nbj)
            ++q.codeTwice;  // a code no entry holds takes someone's place
        else if (++seen[code] == 2)
            ++q.codeTwice;
    };
    for (const auto& [number, players] : round.teams)
        std::for_each(players.begin(), players.end(), place);
    for (const int code : round.byes) {
        place(code);
        // Only in-range bye codes go into byesOf, which later gives byesMin and byesMax.
        if (code >= 1 && code <= nbj)
            ++byesOf[code];
    }
    q.codeMissing += static_cast<int>(std::count(seen.begin() + 1, seen.end(), 0));
    // r = -1 skips the bye count check.
    if (r >= 0 && static_cast<int>(round.byes.size()) != r)
        ++q.wrongByes;
}

void checkSides(const Round& round, const DrawShape& shape, DrawQuality& q)
{
    for (const auto& [number, players] : round.teams) {
        const int size = static_cast<int>(players.size());
        if (size < shape.fewestPlayers || size > shape.mostPlayers)
            ++q.wrongSides;
    }
}

// Both teams of a game on one pitch: 1 to N, each used once, or minus a game number above N.
void checkPitches(const Round& round, int nbterrains, DrawQuality& q)
{
    // A game with no numbered pitch must carry minus a number above nbterrains and at most the
    // round's game count. With 10 pitches and 12 games, -11 and -12 pass and -5 fails.
    const int games = static_cast<int>(round.games.size());
    std::set<int> used;
    for (const auto& [one, two] : round.games) {
        const auto first = round.pitches.find(one), second = round.pitches.find(two);
        // A team absent from Evolution is left to checkTeams; for a bye game (two = 0) only the
        // first team's pitch is checked.
        if (first == round.pitches.end() || (two != 0 && second == round.pitches.end()))
            continue;  // counted as a scores mismatch
        const std::set<int>& pitch = first->second;
        // Both teams must hold exactly one pitch value, and the same one.
        if (pitch.size() != 1 || (two != 0 && pitch != second->second)) {
            ++q.wrongPitches;
            continue;
        }
        const int terrain = *pitch.begin();
        const bool numbered = terrain >= 1 && terrain <= nbterrains;
        const bool free = terrain < 0 && -terrain > nbterrains && -terrain <= games;
        // The used set catches two games on one value, negative ones included.
        if ((!numbered && !free) || !used.insert(terrain).second)
            ++q.wrongPitches;
    }
}

void checkTeams(const Round& round, DrawQuality& q)
{
    // inGames counts the games each team number appears in.
    std::map<int, int> inGames;
    for (const auto& [one, two] : round.games) {
        ++inGames[one];
        if (two != 0)  // 0: the first team has a bye game
            ++inGames[two];
    }
    // A team in more than one game adds one duplicate. A team in scores but not in Evolution, or
    // the reverse, adds one mismatch.
    for (const auto& [number, games] : inGames) {
        if (games > 1)
            ++q.duplicateTeams;
        if (!round.teams.contains(number))
            ++q.scoresMismatch;
    }
    for (const auto& [number, players] : round.teams)
        if (!inGames.contains(number))
            ++q.scoresMismatch;
}

// The repeats the program lists in "doublons.csv", over the rounds of the draw itself.
void countRepeats(const std::map<int, Round>& rounds, int nbparties, DrawQuality& q)
{
    // Only rounds 1 to nbparties are gathered, so the extra round's games add no repeats; each
    // repeated pair counts once, as one entry of mates or opponents.
    std::vector<draws::EvolutionRow> places;
    std::vector<draws::ScoresRow> games;
    for (const auto& [t, round] : rounds) {
        if (t < 1 || t > nbparties)
            continue;
        for (const auto& [number, players] : round.teams)
            for (const int joueur : players)
                places.push_back({t, number, joueur, 0});
        for (const auto& [one, two] : round.games)
            games.push_back({t, one, two});
    }
    const draws::RepeatedPairings repeats = draws::repeatedPairings(std::move(places), games);
    q.repeatedMates = static_cast<int>(repeats.mates.size());
    q.repeatedOpponents = static_cast<int>(repeats.opponents.size());
}

// Every player of the extra round sat out, is placed once, and has his byes marked; the players
// left out are fewer than a game.
int extraRoundFaults(const std::map<int, Round>& rounds, const DrawShape& shape)
{
    // satOut holds every code that had a bye in rounds 1 to nbparties.
    std::set<int> satOut;
    for (const auto& [t, round] : rounds)
        if (t >= 1 && t <= shape.nbparties)
            satOut.insert(round.byes.begin(), round.byes.end());
    const auto found = rounds.find(shape.nbparties + 1);
    // With no extra round the faults come from the counts alone.
    const Round extra = found == rounds.end() ? Round{} : found->second;
    int faults = 0;
    std::set<int> placed;
    for (const auto& [number, players] : extra.teams)
        for (const int code : players)
            faults += (!satOut.contains(code) ? 1 : 0) + (!placed.insert(code).second ? 1 : 0);
    const int whole = 2 * shape.nbparequipe;
    // The places expected are the players who sat out, rounded down to whole games. With
    // nbparequipe 2 and 11 who sat out: whole = 4, 11/4*4 = 8; 8 placed gives 0 faults, 6 placed
    // gives 2.
    faults += std::abs(static_cast<int>(placed.size()) - static_cast<int>(satOut.size()) / whole * whole);
    for (const auto& [t, round] : rounds)
        for (std::size_t i = 0; i < round.byes.size(); ++i)
            faults += (round.aparie[i] == 1) != placed.contains(round.byes[i]) ? 1 : 0;
    return faults;
}

// The sorted codes must be exactly 1 to nbj: the count difference plus each position holding the
// wrong code. nbj 3 with codes {1,2,2} gives 1.
int badCodes(db::Database& db, std::int32_t concours, int nbj)
{
    std::vector<int> codes;
    for (auto rs = db.OpenSnapshot(Sql("select codtirage from Engages where concours=") << concours); !rs.EOF();
         rs.MoveNext())
        codes.push_back(rs["codtirage"].toInt());
    std::sort(codes.begin(), codes.end());
    int bad = std::abs(static_cast<int>(codes.size()) - nbj);
    for (std::size_t i = 0; i < codes.size(); ++i)
        bad += codes[i] != static_cast<int>(i) + 1 ? 1 : 0;
    return bad;
}

}  // namespace

DrawQuality measureDraw(db::Database& db, std::int32_t concours, const DrawShape& shape)
{
    const int nbj = shape.nbj, nbparties = shape.nbparties, r = shape.r;
    DrawQuality q;
    const auto rounds = readRounds(db, concours);
    std::vector<int> byesOf(static_cast<std::size_t>(nbj) + 1, 0);
    for (int t = 1; t <= nbparties; ++t) {
        const auto found = rounds.find(t);
        // A round with no rows is checked as empty, so all its codes count as missing.
        const Round round = found == rounds.end() ? Round{} : found->second;
        checkPlaces(round, nbj, r, byesOf, q);
        checkTeams(round, q);
        checkSides(round, shape, q);
        checkPitches(round, shape.nbterrains, q);
    }
    countRepeats(rounds, nbparties, q);
    const int lastRound = shape.extraRound ? nbparties + 1 : nbparties;
    if (shape.extraRound) {
        const auto found = rounds.find(lastRound);
        // The extra round is checked only for duplicate and unmatched teams; its places are judged
        // by extraRoundFaults.
        checkTeams(found == rounds.end() ? Round{} : found->second, q);
        q.extraWrong = extraRoundFaults(rounds, shape);
    }
    // Rows of a round that should not exist.
    for (const auto& [t, round] : rounds)
        if (t < 1 || t > lastRound)
            q.codeTwice += static_cast<int>(round.byes.size() + round.teams.size());
    if (nbj > 0) {
        // With nbj 0 the ranges would be empty, so the figures stay 0.
        q.byesMin = *std::min_element(byesOf.begin() + 1, byesOf.end());
        q.byesMax = *std::max_element(byesOf.begin() + 1, byesOf.end());
    }
    q.badCodes = badCodes(db, concours, nbj);
    return q;
}

}  // namespace qv::bench
