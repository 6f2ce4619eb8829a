#pragma once
// A test of the result windows on a real database copy, with the tournament, draw and result
// windows registered, and draw rows written by hand (a game, a team, a bye).

#include "results/ResultWindow.h"
#include "support/rows/TournamentRows.h"
#include "support/windows/ConnectedWindowTest.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace qv::results {

class ResultWindowTest : public test::ConnectedWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A drawn tournament without draw rows: add them with team() and game().
    std::int32_t drawnTournament(test::TournamentSettings settings = {}, int entries = 8);
    void team(std::int16_t tour, std::int32_t equipe, std::initializer_list<std::int32_t> joueurs);
    void game(std::int16_t tour, std::int32_t equipe1, std::int32_t equipe2, std::optional<int> score1 = {},
              std::optional<int> score2 = {});

    // A doublette mêlée of eight entries (draw code = entry number) over three rounds:
    // round 1 complete, round 2 missing only a bye's result, round 3 missing two results.
    std::int32_t threeRounds(test::TournamentSettings settings = {});

    // The result window of that name opened as the main window's Résultats button opens it.
    ResultWindow& opened(const QString& name = QStringLiteral("EResultats_treize"));
    ResultWindow* window(const QString& name) const;
    void settle();  // what the windows queued for after the handler (the hand-over) runs
    void settleWindows();  // and what the window system reports of the windows shown and activated

    std::int32_t concours_ = 0;
};

}  // namespace qv::results
