/*
 * Declares the tournament window: its controls, named as in the designer, and their event handlers
 * wired in the constructor. A chosen number goes through `chooseNumber`, which leads to
 * `showTournament` or `clearForNew`. `checkDiscipline` and `refuseDiscipline` guard the discipline
 * box. `typedFields` gathers the row once validation has passed. `refsuivante` and `remiseablanc`
 * carry state between these events.
 */
#pragma once
// The tournament window: one tournament at a time is created or rewritten; the number box
// loads an existing one. Its delete and list buttons are in EconcoursDeletion.cpp.

#include "platform/ui/CheckBox.h"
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

// Declared by name only; the header passes it by reference and returns it from a declared member,
// so no definition is needed here.
struct TournamentFields;

class Econcours : public ui::Form {
public:
    Econcours();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
    void référence_GotFocus();
    void référence_KeyDown(int& KeyCode, int Shift);
    void référence_LostFocus();
    void Text2_KeyDown(int& KeyCode, int Shift);
    void Text3_KeyDown(int& KeyCode, int Shift);
    void Text4_KeyDown(int& KeyCode, int Shift);
    void Combo1_KeyDown(int& KeyCode, int Shift);
    void Combo1_LostFocus();
    void Style_Click(int Index);
    void ok_Click();
    void Supprimer_Click();
    void Command1_Click();

    // Refills the tournament numbers and proposes the number after the highest.
    void majrefconcours();

    ui::Label Label4{this, "Label4"};
    ui::ComboBox référence{this, "référence"};
    ui::Label Label1{this, "Label1"};
    ui::TextBox Text2{this, "Text2"};
    ui::Label Label2{this, "Label2"};
    ui::TextBox Text3{this, "Text3"};
    ui::Label Label3{this, "Label3"};
    ui::TextBox Text4{this, "Text4"};
    ui::Label Label5{this, "Label5"};
    ui::ComboBox Combo1{this, "Combo1"};
    ui::Label Label6{this, "Label6"};
    ui::TextBox parties{this, "parties"};
    ui::Label Label7{this, "Label7"};
    ui::TextBox terrains{this, "terrains"};
    ui::Label Label9{this, "Label9"};
    ui::CheckBox treize{this, "treize"};
    ui::Label Label10{this, "Label10"};
    ui::CheckBox tourplus{this, "tourplus"};
    ui::Label Label8{this, "Label8"};
    // Indices 0–3 follow the captions "Equipes formées", "Melee", "Super Melee", "Mon tirage"; the
    // selected index is stored as the format.
    ui::ControlArray<ui::OptionButton> Style{this, "Style", {0, 1, 2, 3}};
    ui::CommandButton Command1{this, "Command1"};
    ui::CommandButton Supprimer{this, "Supprimer"};
    ui::CommandButton ok{this, "ok"};

private:
    void chooseNumber();
    void showTournament(std::int32_t number, const TournamentFields& fields);
    void clearForNew();
    bool checkDiscipline();
    void refuseDiscipline();
    void refuseBox(ui::TextBox& box, const QString& message);
    TournamentFields typedFields() const;
    // nullopt when the text overflows a long.
    std::optional<std::int32_t> numberShown() const;
    void resetForm();

    // The number proposed for a new tournament: set by `majrefconcours` and after each creation, 0
    // until then.
    std::int32_t refsuivante = 0;
    // "RAB" right after a reset allows one empty exit from the discipline box. It holds the loaded
    // discipline after a load and is emptied once the tolerance is used.
    QString remiseablanc;
};

}  // namespace qv::tournaments
