#pragma once
// A result window: EResultats_treize for tournaments won at 13 points, EResultats_vespor for
// the others. One design, one class; the rule tells them apart. It opens on the current
// tournament, or another chosen in its box, lists the rounds with the lowest one that still
// misses a result, finds a game, and opens the table of games and the two result lists.
// When a tournament it loads has the other rule, it hands over to the other window.

#include "results/EResultats.h"
#include "results/ScoreEntry.h"

namespace qv::results {

class ResultWindow : public EResultats {
public:
    explicit ResultWindow(common::ResultWindow rule);

    void Form_Load() override;
    void Form_GotFocus() override;
    void Form_Unload(int& Cancel) override;
    void listconcours_KeyDown(int& KeyCode, int Shift);
    void listconcours_Click();
    void listconcours_LostFocus();
    void Tour_KeyDown(int& KeyCode, int Shift);  // Enter chooses the round
    void Tour_LostFocus();
    void hit_Click();
    void manquants_Click();
    void VALIDATION_Click();
    void valtir_Click();
    void Equipe1_KeyDown(int& KeyCode, int Shift);
    void Equipe1_DblClick();
    void Equipe2_DblClick();
    void prejoueur_Change();
    void Score1_KeyDown(int& KeyCode, int Shift);
    void Score2_KeyDown(int& KeyCode, int Shift);

private:
    void chooseTournament();
    bool otherRule() const;
    void handOver();
    void leaveForTournamentWindow();
    void showTournamentLines();
    void refuseUndrawn();
    void listRounds(std::int16_t highest);
    void showCount();
    void showGameBoxes();
    void refreshLists();
    void scoreKeyDown(ScoreBox box, int& KeyCode);
    std::optional<std::int32_t> firstTeamTyped(std::int16_t tour) const;
    void storeScores(const ScoreOutcome::Scores& scores);

    std::optional<std::int16_t> listedRound_;  // the round the lists were last refreshed for
};

}  // namespace qv::results
