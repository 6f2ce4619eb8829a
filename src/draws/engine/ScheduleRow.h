#pragma once
// One game of a stored schedule as its table holds it: the packed key of its number of games
// and round, the packed first player of team 1 (`premier`) and the packed others (`suite`:
// columns 2, 4, 5 for teams of two, 2 to 6 for teams of three).

#include "draws/engine/Rencontres.h"
#include "draws/engine/SuperRound.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::draws {

struct ScheduleRow {
    std::string premier;
    std::string suite;
};

std::string scheduleKey(int games, int t);
ScheduleRow packScheduleGame(const Game& game, int nbparequipe);

// The game, or nothing when a field is not as long as the team size makes it.
std::optional<Game> unpackScheduleGame(std::string_view premier, std::string_view suite, int nbparequipe);

// A key's stored rows, in the order of `partie`.
struct StoredGame {
    std::string premier;
    std::string suite;
    int partie = 0;
};

struct StoredRound {
    Rencontres round;
    ScheduleProblem problem;  // why the rows are not one sound round
};

// The round of a key of `games` games: its rows must be games 1 to `games` in order, each
// well packed, and together keep a schedule round's rules.
StoredRound unpackScheduleRound(const std::vector<StoredGame>& rows, int games, int nbparequipe);

}  // namespace qv::draws
