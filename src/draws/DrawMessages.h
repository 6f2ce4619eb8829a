#pragma once
// The texts of the draw's message boxes.

#include "draws/engine/DrawVerdict.h"
#include "draws/engine/SuperRound.h"

#include <QString>

namespace qv::draws {

// Asked before an earlier draw (and its results) is replaced.
QString redrawQuestion();

// Why a draw is not made; empty for a draw that can be made and when there is nothing to draw.
QString refusalMessage(const DrawVerdict& verdict);

// A stored super-mêlée schedule that breaks its rules: its key and why.
QString scheduleDataError(int games, int tour, const ScheduleProblem& problem);

// The draw window's refusal of teams of varying size, and its byes question.
QString varyingTeamsRefusal();
QString byesQuestion();

}  // namespace qv::draws
