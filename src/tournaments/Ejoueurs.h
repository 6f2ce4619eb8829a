#pragma once
// The entry window: the tournament chosen in `référence`, its counts, and the boxes of one
// entry, proposed as the next number or loaded for correction by its number. It works on the
// tournament it shows, whatever another window makes current meanwhile. Its three action
// buttons (save, delete, labels) are in EjoueursActions.cpp.

#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <optional>

namespace qv::tournaments {

class Ejoueurs : public ui::Form {
public:
    Ejoueurs();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
    void référence_GotFocus();
    void référence_KeyDown(int& KeyCode, int Shift);
    void référence_LostFocus();
    void Equipe_GotFocus();
    void Equipe_KeyDown(int& KeyCode, int Shift);
    void Equipe_LostFocus();
    void Société_KeyDown(int& KeyCode, int Shift);
    void Okc_Click();
    void SupprimerC_Click();
    void Etiquettes_Click();
    void Command1_Click();
    void Command2_Click();

    // Opens entry `number` for correction, as typing it into the entry-number box would; the
    // name box then takes the focus, greyed until the next save or deletion.
    void openEntry(const QString& number);

    // The tournament the window shows and saves under, and its draw style.
    std::int32_t tournoi() const { return tournoi_; }
    std::int16_t tirageShown() const { return tirage_; }

    // -1 while the window is built for its tournament: an activation then rebuilds nothing.
    std::int16_t activjoueurs = 0;

    ui::Label Lréférence{this, "Lréférence"};
    ui::ComboBox référence{this, "référence"};
    ui::Label datec{this, "datec"};
    ui::Label typec{this, "typec"};
    ui::Label Lieuc{this, "Lieuc"};
    ui::Label Label7{this, "Label7"};
    ui::Label Label8{this, "Label8"};
    ui::Label Label2{this, "Label2"};
    ui::ComboBox Equipe{this, "Equipe"};
    ui::Label Label3{this, "Label3"};
    ui::ControlArray<ui::TextBox> NomJ{this, "NomJ", {0}};
    ui::Label Label5{this, "Label5"};
    ui::ControlArray<ui::TextBox> LicenceJ{this, "LicenceJ", {0}};
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", {0, 1}};
    ui::Label Label1{this, "Label1"};
    ui::TextBox Société{this, "Société"};
    ui::PictureButton Command1{this, "Command1"};
    ui::PictureButton Command2{this, "Command2"};
    ui::PictureButton Etiquettes{this, "Etiquettes"};
    ui::PictureButton SupprimerC{this, "SupprimerC"};
    ui::PictureButton Okc{this, "Okc"};

private:
    bool build();
    bool chooseTournament();  // the one whose number the box holds; false when none was built
    void clearEntryBoxes();
    bool loadEntry();
    void refuseEntryNumber(std::optional<int> highest);
    void refreshLists();
    void showShooters();
    void readyForNextEntry();

    std::int32_t tournoi_ = 0;
    std::int16_t tirage_ = 0;
    std::int16_t nbtireurs = 0;
    bool choosing_ = false;      // the tournament is being chosen: its own focus moves choose nothing
    bool loadingEntry_ = false;  // an entry is being loaded: its own focus moves load nothing
};

}  // namespace qv::tournaments
