/*
 * Checks super mêlée draws and prints figures about their schedules and byes. checkSuperMelee
 * marks each code as a shooter or not from the draw's input and plan. It then counts, round by
 * round, byes that break the leftover rule, bye sets of the wrong mix, leading places not held by
 * shooters, and codes that sat out twice. printScheduleFigures compares the cumulative repeats of
 * the stored schedules with tirsuper given no schedules, the "formula" line, for 2 and 3 players
 * and 1 to 64 games. printByesFigures runs exemptsuper over many sizes and prints failures,
 * repeats before and after the byes, and the slowest CPU time.
 */
#include "SuperMeleeFigures.h"

#include "BenchClock.h"
#include "draws/SuperSchedulesReader.h"
#include "draws/engine/SuperByes.h"
#include "draws/engine/SuperRound.h"
#include "schedules/PairRepeats.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace qv::bench {

namespace {

// Entry i's code is plan.codtirage[i]; the vector has one slot more so codes index it directly,
// with slot 0 unused.
std::vector<bool> shootersByCode(const draws::DrawInput& input, const draws::DrawPlan& plan)
{
    std::vector<bool> tireur(input.entries.size() + 1);
    for (std::size_t i = 0; i < input.entries.size(); ++i)
        tireur[static_cast<std::size_t>(plan.codtirage[i])] = input.entries[i].tireur;
    return tireur;
}

// Cell t holds repeats[t-1], the repeats over rounds 1 to t; team-mates appear in brackets only
// when nonzero, so 12 opponents and 2 mates print "   12[2]".
std::string figures(const std::vector<schedules::Repeats>& repeats)
{
    std::string line;
    for (std::size_t t = 3; t <= repeats.size(); ++t) {
        const auto& r = repeats[t - 1];
        char cell[32];
        std::snprintf(cell, sizeof cell, r.mates ? " %4d[%d]" : " %4d", r.opponents, r.mates);
        line += cell;
    }
    return line;
}

// The repeated team-mates and opponents of every round of the draw.
int totalRepeats(const std::vector<draws::DrawnRound>& rounds, int players)
{
    std::vector<draws::Rencontres> games;
    for (const draws::DrawnRound& round : rounds)
        games.push_back(round.rencontres);
    // back() is the count over all the rounds given.
    const schedules::Repeats all = schedules::cumulativeRepeats(games, players).back();
    return all.mates + all.opponents;
}

// The kinds of the codes follow from the counts: the first shooters lead, any further ones
// hold the highest codes.
std::vector<bool> kindsOf(const draws::DrawSizes& s)
{
    // k shooters lead: all of them when every player is a shooter, otherwise at most two per game.
    // With nbj 20, nbt 7 and 3 games: k = 6, so codes 1 to 6 and code 20 are shooters.
    const int k = s.nbt == s.nbj ? s.nbj : std::min(s.nbt, 2 * s.nbrencontres);
    std::vector<bool> tireur(static_cast<std::size_t>(s.nbj) + 1);
    for (int code = 1; code <= s.nbj; ++code)
        tireur[static_cast<std::size_t>(code)] = code <= k || code > s.nbj - (s.nbt - k);
    return tireur;
}

}  // namespace

SuperChecks checkSuperMelee(const draws::DrawInput& input, const draws::DrawPlan& plan)
{
    SuperChecks checks;
    const draws::DrawSizes& s = plan.sizes;
    const std::vector<bool> tireur = shootersByCode(input, plan);
    // The r highest codes are the leftovers, such as codes 21 and 22 for nbj 22 and r 2;
    // leftoverKinds holds their mix of kinds.
    const int firstLeftover = s.nbj - s.r + 1;
    std::multiset<bool> leftoverKinds;
    for (int k = firstLeftover; k <= s.nbj; ++k)
        leftoverKinds.insert(tireur[static_cast<std::size_t>(k)]);
    std::map<int, int> byes;
    for (const draws::DrawnRound& round : plan.rounds) {
        if (round.tour > input.nbparties)
            continue;  // the extra round has no byes of its own
        std::multiset<bool> kinds;
        for (const int code : round.exempts) {
            ++byes[code];
            kinds.insert(tireur[static_cast<std::size_t>(code)]);
            // In round 1 only leftover codes may sit out; in later rounds a leftover code sitting
            // out counts.
            checks.leftoversMisplaced += (code >= firstLeftover) != (round.tour == 1);
        }
        // Every round after the first must leave out the same mix of shooters and others as the
        // leftovers.
        checks.crossKind += round.tour > 1 && kinds != leftoverKinds;
        int leading = 0, playing = 0;
        for (const draws::Game& game : round.rencontres)
            for (const auto* team : {&game.team1, &game.team2})
                for (int place = 0; place < s.nbparequipe; ++place) {
                    const bool shooter = tireur[static_cast<std::size_t>((*team)[static_cast<std::size_t>(place)])];
                    playing += shooter;
                    leading += place == 0 && shooter;
                }
        // The round's 2*nbrencontres leading places must go to shooters as long as enough shooters
        // play.
        checks.leadersNotShooters += leading != std::min(playing, 2 * s.nbrencontres);
    }
    // Each code that sat out more than once counts once, whatever its number of byes.
    for (const auto& [code, count] : byes)
        checks.satOutTwice += count > 1;
    return checks;
}

void printScheduleFigures(db::Database& db)
{
    std::printf("\nsuper mêlée: cumulative repeated opponents [team-mates], rounds 1..t, t = 3 to 10\n");
    std::printf("%-3s %3s %-9s %s\n", "P", "G", "", "   t=3    4    5    6    7    8    9   10");
    for (const int p : {2, 3})
        for (int games = 1; games <= 64; ++games) {
            const draws::SuperSchedules stored = draws::readSuperSchedules(db, p, games, 10).rounds;
            std::vector<draws::Rencontres> schedule, formula;
            for (int t = 1; t <= 10; ++t) {
                schedule.push_back(draws::tirsuper(t, games, p, 0, stored));
                formula.push_back(draws::tirsuper(t, games, p, 0, {}));
            }
            // For example, p = 3 and 8 games give 48 players.
            const int players = 2 * p * games;
            std::printf("%-3d %3d %-9s%s\n", p, games, "schedule",
                        figures(schedules::cumulativeRepeats(schedule, players)).c_str());
            std::printf("%-3d %3d %-9s%s\n", p, games, "formula",
                        figures(schedules::cumulativeRepeats(formula, players)).c_str());
        }
}

void printByesFigures(db::Database& db)
{
    std::printf("\nsuper mêlée byes over 8 to 64 players, 3 to 6 rounds (installed schedules)\n");
    std::printf("%-3s %-9s %6s %6s %12s %12s %10s %9s\n", "P", "shooters", "draws", "failed", "rep_schedule",
                "rep_byes", "with_more", "byes_cpu");
    for (const int p : {2, 3})
        for (const int quarters : {0, 1, 2}) {
            int draws = 0, fails = 0, scheduleRepeats = 0, byesRepeats = 0, withMore = 0;
            double slowest = 0;
            for (int nbj = 8; nbj <= 64; ++nbj)
                for (int rounds = 3; rounds <= 6; ++rounds) {
                    draws::DrawInput input;
                    // The first nbj*quarters/4 entries are shooters, so a quarter of 10 players
                    // gives 2.
                    for (int i = 1; i <= nbj; ++i)
                        input.entries.push_back({i, i <= nbj * quarters / 4});
                    input.nbparequipe = p;
                    input.tirage = draws::DrawStyle::tiragesuper;
                    input.nbparties = rounds;
                    // Inputs the draw check rejects and sizes with no bye are skipped, so draws
                    // counts only cases where exemptsuper has byes to place.
                    if (!draws::checkDraw(input).ok())
                        continue;
                    const draws::DrawSizes s = draws::drawSizes(input);
                    if (s.r == 0)
                        continue;
                    const draws::SuperSchedules stored =
                        draws::readSuperSchedules(db, p, s.nbrencontres, rounds).rounds;
                    std::vector<draws::DrawnRound> roundsOf;
                    for (int t = 1; t <= rounds; ++t)
                        roundsOf.push_back({t, draws::tirsuper(t, s.nbrencontres, p, 0, stored), {}});
                    // before is taken on the stored schedule's rounds; after is taken on the same
                    // rounds once exemptsuper has run on them.
                    const int before = totalRepeats(roundsOf, nbj);
                    ++draws;
                    // Only exemptsuper's CPU time is measured, and the slowest run is kept even
                    // when it fails.
                    const double start = cpuMilliseconds();
                    const bool failed = draws::exemptsuper(roundsOf, kindsOf(s), nbj, s.r).failed();
                    slowest = std::max(slowest, cpuMilliseconds() - start);
                    if (failed) {
                        ++fails;
                        continue;
                    }
                    const int after = totalRepeats(roundsOf, nbj);
                    scheduleRepeats += before;
                    byesRepeats += after;
                    // withMore counts the draws whose byes raised the repeats.
                    withMore += after > before;
                }
            std::printf("%-3d %-9s %6d %6d %12d %12d %10d %9.2f\n", p,
                        quarters == 0   ? "none"
                        : quarters == 1 ? "quarter"
                                        : "half",
                        draws, fails, scheduleRepeats, byesRepeats, withMore, slowest);
        }
}

}  // namespace qv::bench
