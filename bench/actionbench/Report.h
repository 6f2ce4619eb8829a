#pragma once
// The action bench's lines and targets, judged on the CPU time of the best run: within 0.2 s
// at 256 entries and 1 s at 1,024; a whole printout within 1.3 times Qt's painting of its
// pages, and the labels within 0.2 s and 1 s; the backup within 1.3 times sqlcipher_export and
// the integrity check of the copy, the restore within 1.5 times the check, the copy and the
// opening of the file; the known players' refill within 2 times its SQL read, the entry window
// opened and an entry saved within 0.2 s and 1.5 times what they read; the ranking within 2
// times one SQL aggregate or 20 ms of it; the draw button, on a tournament drawn or not, within
// 2 times the engine's plan and its rows through bare statements (the earlier draw's deleted
// with them), as drawbench judges it; the start-up within 0.5 s on its slowest run; formed
// teams within 3 times the mêlée (doublettes at 13 points) of the same size. The result
// window's lists and the table of games show a round's games, and formed teams play twice the
// games of a doublette mêlée of as many entries: those actions are set against the mêlée per
// game. Beside the CPU time each line shows the wall time, and says where the two part: a wall
// time over 1.5 times the CPU time and a frame is a wait beyond the work on an idle machine (on
// a busy one, the machine's other work).

#include "Actions.h"
#include "BenchData.h"

#include <map>
#include <string>
#include <utility>

namespace qv::bench {

class Report {
public:
    void printHeading() const;

    bool onTarget(const std::string& action, const BenchCase& c, const ActionFigures& figures) const;
    // One line; `timings` counts the series the figures are the best of.
    void add(const std::string& action, const BenchCase& c, const ActionFigures& figures, int timings);
    int over() const { return over_; }

private:
    struct Verdict {
        bool ok = true;
        double versusMelee = 0;  // 0: not a formed-teams figure, or no mêlée figure to set it against
    };
    Verdict judge(const std::string& action, const BenchCase& c, const ActionFigures& figures) const;

    std::map<std::pair<std::string, int>, double> melee_;  // CPU ms (per game where counted so) by action and size
    int over_ = 0;
};

}  // namespace qv::bench
