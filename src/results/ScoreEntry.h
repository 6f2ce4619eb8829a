#pragma once
// A key pressed in a result window's score box, under the window's results rule: what the
// four game boxes become, where the focus goes, and the two scores to store on Enter. At 13
// points the user types the loser's score and the other box takes 13; by points both
// scores are typed and the box where Enter is pressed holds at most 13. A score refused on
// Enter, for its range as for a text that is no number, stays in its box with the game and
// the keyboard, so that it never looks stored. Shift, Ctrl or Alt alone is no key typed.
// No database here: the window finds the game and writes the scores.

#include "common/TournamentContext.h"
#include "results/GameSearch.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace qv::results {

enum class ScoreBox {
    Score1,
    Score2
};
enum class ScoreFocus {
    Unchanged,
    Score1,
    Score2
};

// The texts that stand for the special results -1, -2 and -3 (Forfait, Absent, Abandon).
struct SpecialWords {
    QString forfait, absent, abandon;
};

struct ScoreKey {
    common::ResultWindow rule = common::ResultWindow::EResultats_treize;
    ScoreBox box = ScoreBox::Score1;
    int keyCode = 0;
    bool ownSelection = false;  // the own box has selected text: a key typed there replaces it
    GameBoxes boxes;
    SpecialWords words;
};

struct ScoreOutcome {
    GameBoxes boxes;
    ScoreFocus focus = ScoreFocus::Unchanged;  // the box given the keyboard, its text selected
    bool noGameMessage = false;  // "Sélectionnez une rencontre"; the key is then dropped
    struct Scores {
        std::int16_t score1 = 0, score2 = 0;
        bool operator==(const Scores&) const = default;
    };
    std::optional<Scores> store;  // Enter with valid scores: these go to the game shown
};

ScoreOutcome scoreKey(const ScoreKey& key);

// The special words of the active language (messages 43 to 45).
SpecialWords specialWords();

}  // namespace qv::results
