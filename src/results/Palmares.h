#pragma once
// The ranking window: every entry's totals from the recorded results, ranked by the
// criteria the user switches on the column headings, sortable by a right click,
// completable for missing games, and printed with "palmares.csv" beside the program.

#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "printing/imprpalmares.h"
#include "results/ranking/RankingOrder.h"
#include "results/ranking/RankingTotals.h"

#include <cstdint>
#include <vector>

namespace qv::results {

inline const QString designTitle = QStringLiteral("Classement  du concours");

class Palmares : public ui::Form {
public:
    Palmares();

    void Form_Load() override;
    void Form_Activate() override;
    void trier_Click();
    void win_Click(int Index);
    void pp_Click(int Index);
    void pc_Click(int Index);
    void ga_Click(int Index);
    void Résultats_MouseDown(int Button, int Shift, double X, double Y);
    void Command1_Click();
    void imprimer_Click();

    // The title and the rows as they stand, for the printout.
    printing::RankingSheet sheet() const;
    RankingCriteria criteria() const;
    std::int32_t tournament() const { return concours_; }  // the one whose results it counted
    // Unloads the window when another tournament is current; gives whether it did.
    bool closeIfAnotherTournament();

    ui::ControlArray<ui::Label> TITRE{this, "TITRE", {1}};
    ui::FlexGrid Résultats{this, "Résultats"};
    ui::ControlArray<ui::PictureBox> win{this, "win", {0, 1, 2}};
    ui::ControlArray<ui::PictureBox> pp{this, "pp", {0, 1, 2}};
    ui::ControlArray<ui::PictureBox> pc{this, "pc", {0, 1, 2}};
    ui::ControlArray<ui::PictureBox> ga{this, "ga", {0, 1, 2}};
    ui::PictureButton Command1{this, "Command1"};
    ui::PictureButton trier{this, "trier"};
    ui::PictureButton imprimer{this, "imprimer"};

private:
    void placeSelectors();
    void fitGrid();
    void showRows();           // every entry, in the model's order
    void showValues(int row);  // the totals of the row's entry, where the row stands

    std::vector<RankingEntry> entries_;  // the rows' model; each grid row's RowData indexes it
    bool modeparties_ = true;
    std::int32_t concours_ = 0;
};

// The ranking shows one tournament's rows: once another tournament is current it closes, so
// that it never prints them under another tournament's header nor completes them to another's
// number of games.
void closeRankingOfAnotherTournament();

}  // namespace qv::results
