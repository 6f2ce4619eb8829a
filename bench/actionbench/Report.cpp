#include "Report.h"

#include "ActionSupport.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>

namespace qv::bench {

namespace {

double limitMs(int entries) { return entries <= 256 ? 200 : 1000; }

// The actions judged against their floor alone, whatever their size: a whole printout, the
// backup and the restore grow with what they hold.
std::optional<double> floorRatioTarget(const std::string& action, const ActionFigures& f)
{
    if (f.pages > 0 || action == "back_up")
        return 1.3;
    if (action == "restore")
        return 1.5;
    return std::nullopt;
}

// A frame of the screen: what a wall time may add to 1.5 times the CPU time on an idle machine.
constexpr double frameMs = 16;

bool wallPartsFromCpu(const BestTimes& t) { return t.ms > 1.5 * t.cpuMs + frameMs; }

bool isMelee(const BenchCase& c) { return c.name() == "doublettes"; }

// What a figure is set against the mêlée's by: per game of a round for the actions that show
// the games, else whole.
double perUnit(const std::string& action, const BenchCase& c, double cpuMs)
{
    static const std::string byGame[] = {"open_results", "choose_in_results", "choose_round",
                                         "store_score",  "correct_score",     "open_table"};
    if (std::find(std::begin(byGame), std::end(byGame), action) == std::end(byGame))
        return cpuMs;
    const int games = c.players() / c.style->nbparequipe / 2;
    return cpuMs / games;
}

}  // namespace

void Report::printHeading() const
{
    std::printf("%-18s %-10s %7s %9s %9s %9s %6s %7s %-4s\n", "action", "style", "entries", "ms", "cpu_ms", "floor_ms",
                "ratio", "x_melee", "tgt");
}

Report::Verdict Report::judge(const std::string& action, const BenchCase& c, const ActionFigures& f) const
{
    const BestTimes& t = f.times;
    Verdict verdict;
    const std::optional<double> ratio = floorRatioTarget(action, f);
    verdict.ok = ratio ? t.cpuMs <= *ratio * t.floorCpuMs : t.cpuMs <= limitMs(c.entries);
    if (action == "refill_players" || action == "draw" || action == "redraw")
        verdict.ok = verdict.ok && t.cpuMs <= 2 * t.floorCpuMs;
    // The entry window shows the 30,000 known players whatever the tournament's size.
    if (action == "open_entries" || action == "save_entry")
        verdict.ok = t.cpuMs <= 200 && t.cpuMs <= 1.5 * t.floorCpuMs;
    if (action == "open_ranking")
        verdict.ok = verdict.ok && (t.cpuMs <= 2 * t.floorCpuMs || t.cpuMs <= t.floorCpuMs + 20);
    if (action == "print_labels")
        verdict.ok = verdict.ok && t.cpuMs <= limitMs(c.entries);
    if (action == "start_up")
        verdict.ok = t.cpuMs < 500;
    if (formedTeams(c)) {
        const auto melee = melee_.find({action, c.entries});
        if (melee != melee_.end() && melee->second > 0) {
            verdict.versusMelee = perUnit(action, c, t.cpuMs) / melee->second;
            verdict.ok = verdict.ok && verdict.versusMelee <= 3;
        }
    }
    return verdict;
}

bool Report::onTarget(const std::string& action, const BenchCase& c, const ActionFigures& figures) const
{
    return judge(action, c, figures).ok;
}

void Report::add(const std::string& action, const BenchCase& c, const ActionFigures& f, int timings)
{
    const Verdict verdict = judge(action, c, f);
    if (isMelee(c))
        melee_[{action, c.entries}] = perUnit(action, c, f.times.cpuMs);
    const BestTimes& t = f.times;
    char ratio[32] = "-", versusMelee[32] = "-";
    if (t.floorCpuMs > 0)
        std::snprintf(ratio, sizeof ratio, "%.2f", t.cpuMs / t.floorCpuMs);
    if (verdict.versusMelee > 0)
        std::snprintf(versusMelee, sizeof versusMelee, "%.2f", verdict.versusMelee);
    QString notes;
    if (f.pages > 0)
        notes += QStringLiteral("  %1 pages").arg(f.pages);
    if (f.slowest)
        notes += QStringLiteral("  the slowest run");
    if (wallPartsFromCpu(t))
        notes += QStringLiteral("  wall over 1.5 x cpu + %1 ms").arg(frameMs);
    if (timings > 1)
        notes += QStringLiteral("  best of %1 series").arg(timings);
    std::printf("%-18s %-10s %7d %9.2f %9.2f %9.2f %6s %7s %-4s%s\n", action.c_str(), c.name().c_str(), c.entries, t.ms,
                t.cpuMs, t.floorCpuMs, ratio, versusMelee, verdict.ok ? "ok" : "OVER", qPrintable(notes));
    std::fflush(stdout);
    over_ += verdict.ok ? 0 : 1;
}

}  // namespace qv::bench
