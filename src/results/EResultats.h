#pragma once
// The result windows' common design and what the rest of the program uses of them: the
// round box, the game boxes, the header labels and the player-search prefix, and the game
// shown. The window in use is the current tournament's `fresultats`; reach it with
// resultWindowInUse(), which never opens one.

#include "common/TournamentContext.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "results/ShownGame.h"

#include <optional>

namespace qv::results {

class EResultats : public ui::Form {
public:
    common::ResultWindow rule() const { return rule_; }

    // The game whose boxes are filled, set with the boxes by a search or a list's click.
    const std::optional<ShownGame>& shownGame() const { return shownGame_; }
    void shownGame(std::optional<ShownGame> game) { shownGame_ = game; }
    // The four game boxes emptied: no game shown.
    void clearGame();

    ui::Label Label1{this, "Label1"};
    ui::ComboBox listconcours{this, "listconcours"};
    ui::Label datet{this, "datet"};
    ui::Label typet{this, "typet"};
    ui::Label lieut{this, "lieut"};
    ui::Label tour_c1{this, "tour_c1"};
    ui::Label Label2{this, "Label2"};
    ui::Label Tour_P{this, "Tour_P"};
    ui::Label Label3{this, "Label3"};
    ui::Label tour_c{this, "tour_c"};
    ui::Label Label6{this, "Label6"};
    ui::ComboBox Tour{this, "Tour"};
    ui::Label tour_P1{this, "tour_P1"};
    ui::Label Label5{this, "Label5"};
    ui::Label Label8{this, "Label8"};
    ui::TextBox prejoueur{this, "prejoueur"};
    ui::Label Label4{this, "Label4"};
    ui::Label Label7{this, "Label7"};
    ui::TextBox Equipe1{this, "Equipe1"};
    ui::TextBox Equipe2{this, "Equipe2"};
    ui::TextBox Score1{this, "Score1"};
    ui::TextBox Score2{this, "Score2"};
    ui::PictureButton hit{this, "hit"};
    ui::PictureButton valtir{this, "valtir"};
    ui::PictureButton manquants{this, "manquants"};
    ui::PictureButton VALIDATION{this, "VALIDATION"};

protected:
    explicit EResultats(common::ResultWindow rule);

private:
    common::ResultWindow rule_;
    std::optional<ShownGame> shownGame_;
};

// The result window in use when it is open, else nullptr.
EResultats* resultWindowInUse();

// The chosen round: the number in the round box of the window in use; 0 when none is open.
std::int16_t chosenRound();

}  // namespace qv::results
