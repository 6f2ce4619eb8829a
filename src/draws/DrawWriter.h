#pragma once
// Writes a computed draw over the tournament's earlier one, in one transaction: on any failure
// the tournament is left exactly as it was.

#include "draws/DrawEntries.h"
#include "draws/engine/DrawPlan.h"
#include "platform/db/Database.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace qv::draws {

// Told each step as it starts, to show it in the status line.
using DrawStatus = std::function<void(const QString&)>;

// Deletes the earlier draw (its results included), gives the entries their codes, writes every
// round's Evolution, scores and tabexempts rows and ends at tiragetermine. `plan` was computed
// from `entries` (codes in the same order) and its verdict is Ok.
void writeDraw(db::Database& db, std::int32_t numconcours, const TournamentEntries& entries, const DrawPlan& plan,
               const DrawStatus& status);

}  // namespace qv::draws
