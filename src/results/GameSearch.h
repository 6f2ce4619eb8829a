#pragma once
// Enter in a result window's first team box: the game of a team number, of an entry number
// (one entry per team) or, behind the prefix character, of a player's entry number, in the
// chosen round of the current tournament. No search shows a message.

#include "platform/db/Database.h"
#include "results/ShownGame.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace qv::results {

struct GameBoxes {
    QString equipe1, equipe2, score1, score2;
    bool operator==(const GameBoxes&) const = default;
};

enum class SearchFocus {
    Equipe1,
    Score1
};

struct SearchRequest {
    std::int32_t concours = 0;
    std::int16_t tour = 0;
    std::int16_t nbparequipe = 0;
    QString prejoueur;
    GameBoxes boxes;  // as they stand, Equipe1 holding what was typed
};

struct SearchResult {
    GameBoxes boxes;
    SearchFocus focus = SearchFocus::Equipe1;
    bool gameKept = false;          // nothing changed: the window keeps the game it showed
    std::optional<ShownGame> game;  // otherwise the game now shown, or none
};

SearchResult findGame(db::Database& db, const SearchRequest& request);

}  // namespace qv::results
