#pragma once
// The draw window: the chosen tournament with its sizes, the extra-round box, the status line
// and the three buttons Etiquettes, Tableau and Tirage (the draw itself).

#include "draws/DrawSummary.h"
#include "draws/engine/DrawInput.h"
#include "draws/engine/DrawSizes.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

#include <cstdint>

namespace qv::draws {

class Tirages : public ui::Form {
public:
    Tirages();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void listconcours_KeyDown(int& KeyCode, int Shift);
    void listconcours_Click();
    void listconcours_LostFocus();
    void tourplus_Click();
    void hit_Click();
    void Etiquettes_Click();
    void Command1_Click();  // the draw

    // The summary line read anew from the current tournament: the byes help window stores a
    // number of games while this window stays as it was, and the draw uses that number.
    void showNumberOfGames();

    // The sizes counted for the tournament shown (nbj, nbt, nbequipes, nbrencontres, r).
    const DrawSizes& sizes() const { return sizes_; }
    std::int16_t tourcompl() const { return tourcompl_; }

    ui::Label Label1{this, "Label1"};
    ui::ComboBox listconcours{this, "listconcours"};
    ui::Label datet{this, "datet"};
    ui::Label typet{this, "typet"};
    ui::Label engagement{this, "engagement"};
    ui::Label Label3{this, "Label3"};
    ui::CheckBox tourplus{this, "tourplus"};
    ui::TextBox Text1{this, "Text1"};
    ui::PictureButton Etiquettes{this, "Etiquettes"};
    ui::PictureButton hit{this, "hit"};
    ui::PictureButton Command1{this, "Command1"};

private:
    void chooseTournament();
    bool showTournament(SummaryMoment moment);
    void showProgress(std::int16_t avancement, SummaryMoment moment);
    void sideWindowsFollow(const DrawSizes& sizes);
    void checkByes();
    bool readStoredDraw(DrawInput& input);
    void offerByesChoice();
    void showByesHelp();
    void status(const QString& text);

    DrawSizes sizes_;
    QString shownType_;  // the discipline text of the tournament shown
    SummaryMoment shownMoment_ = SummaryMoment::Activation;
    std::int16_t tourcompl_ = 0;
    std::int16_t grompusvu = -1;  // 0 once the byes-choice window was offered for the tournament shown
};

}  // namespace qv::draws
