#pragma once
// A tournament drawn as the draw button draws it once its questions are answered, for the
// tests and benches that need a large drawn tournament.

#include "draws/DrawEntries.h"
#include "draws/engine/DrawPlan.h"
#include "platform/db/Database.h"

#include <cstdint>

namespace qv::test {

struct DrawSettings {
    std::int16_t tirage = 1;  // Concours.tirage
    int nbparequipe = 2;
    std::int16_t nbparties = 4;
    int nbterrains = 0;
    bool tourcompl = false;
    draws::ByesOption gererompus = draws::ByesOption::rompustours;
};

// The engine's input as the draw button makes it: the stored rows are read for a stored draw,
// the stored schedules for a super mêlée.
draws::DrawInput drawInputOf(db::Database& db, const draws::TournamentEntries& entries, const DrawSettings& settings);

// Plans and writes the tournament's draw; false when the engine refuses it (a super mêlée
// whose byes cannot work out), nothing written then.
bool drawTournament(db::Database& db, std::int32_t concours, const DrawSettings& settings);

}  // namespace qv::test
