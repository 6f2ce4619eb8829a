/*
 * Builds the layout the result windows share: fixed positions, a brick background with transparent
 * light labels, right-aligned header labels, 12-point team and score boxes, and four picture
 * buttons that hand the keyboard back to the first team box. The window takes the name of its
 * result-window rule, so resultWindowInUse finds the current tournament's window by that name
 * among the open forms. chosenRound reads that window's round box through roundOf. clearGame
 * empties the four game boxes and forgets the shown game together, keeping the boxes and
 * shownGame_ in step.
 */
#include "EResultats.h"

#include "platform/ui/Forms.h"
#include "results/BoxNumbers.h"

namespace qv::results {

namespace {

constexpr ui::Color brick = ui::RGB(192, 64, 0);

// 8.25 points unless a caller asks for another size.
void boldLabel(ui::Label& label, double points = 8.25)
{
    label.FontSize(points);
    label.FontBold(true);
}

}  // namespace

// Protected: each result window is built through a derived form, which passes its rule.
EResultats::EResultats(common::ResultWindow rule) : Form(common::windowName(rule)), rule_(rule)
{
    // At the left edge below the main window: the result lists stand beside it, from 7000 twips.
    design(0, 2400, 6015, 4140);
    Caption(QStringLiteral("Enregistrement des résultats"));
    BackColor(brick);
    MaxButton(false);
    // Every control gets the same font first; sizes and weights are set afterwards, control by
    // control.
    for (ui::Control* control : Controls())
        control->FontName(QStringLiteral("MS Sans Serif"));
    for (ui::Label* label : {&Label1, &datet, &typet, &lieut, &tour_c1, &Label2, &Tour_P, &Label3, &tour_c, &Label6,
                             &tour_P1, &Label5, &Label8, &Label4, &Label7}) {
        label->BackStyle(ui::vbTransparent);
        label->ForeColor(ui::vbHighlightText);
    }
    // These three labels override the colour set in the loop above, so this loop must come after
    // it.
    for (ui::Label* label : {&datet, &typet, &lieut}) {
        label->ForeColor(ui::vbInfoBackground);
        label->Alignment(ui::vbRightJustify);
    }

    Label1.design(360, 120, 1935, 375);
    Label1.Caption(QStringLiteral("Concours"));
    boldLabel(Label1);
    listconcours.design(2520, 0, 1800, 555);  // wide enough for six digits at 18 points
    listconcours.FontSize(18);
    listconcours.ForeColor(ui::vbRed);
    datet.design(4320, 0, 1575, 240);
    typet.design(4320, 240, 1575, 240);
    lieut.design(2040, 555, 3855, 255);
    tour_c1.design(3600, 960, 2172, 516);
    Label2.design(0, 1080, 2175, 510);
    Tour_P.design(2280, 1080, 1575, 510);
    Label3.design(0, 1560, 2175, 510);
    tour_c.design(2280, 1560, 1575, 510);
    for (ui::Label* label : {&tour_c1, &Label2, &Tour_P, &Label3, &tour_c, &tour_P1, &Label5, &Label4, &Label7})
        boldLabel(*label);
    Label6.design(360, 1800, 1452, 372);
    Label6.Caption(QStringLiteral("TOUR N°"));
    boldLabel(Label6, 13.5);
    Tour.design(2520, 1680, 1092, 528);
    Tour.FontSize(18);
    Tour.FontBold(true);
    tour_P1.design(3720, 1680, 2172, 492);
    Label5.design(240, 2160, 2655, 375);
    Label5.Visible(false);
    Label8.design(0, 2760, 615, 375);
    Label8.Caption(QStringLiteral("Rech. joueur "));
    Label8.Alignment(ui::vbCenter);
    Label8.FontSize(8.25);
    Label8.FontItalic(true);
    prejoueur.design(600, 2760, 255, 375);
    prejoueur.Alignment(ui::vbCenter);
    prejoueur.FontSize(9.75);
    prejoueur.FontBold(true);
    prejoueur.BackColor(brick);
    prejoueur.ForeColor(ui::vbWindowBackground);
    Label4.design(1080, 2760, 2535, 255);
    Label4.Caption(QStringLiteral("Equipe 1      -     Equipe 2"));
    Label7.design(3840, 2760, 1815, 255);
    Label7.Caption(QStringLiteral("Score 1   -  Score 2"));
    Equipe1.design(1080, 3000, 1095, 495);
    Equipe2.design(2400, 3000, 1095, 495);
    // The second team box takes no typing; a search fills it.
    Equipe2.Locked(true);
    for (ui::TextBox* box : {&Equipe1, &Equipe2}) {
        box->FontSize(12);
        box->FontBold(true);
    }
    // Wide enough for the special words at 12 points ("Abandon" is the widest).
    Score1.design(3720, 3000, 1050, 495);
    Score2.design(4830, 3000, 1050, 495);
    Score1.FontSize(12);
    Score2.FontSize(12);

    hit.design(1080, 3600, 615, 495);
    hit.Caption(QStringLiteral("Tab."));
    hit.ToolTipText(QStringLiteral("Tableau des parties"));
    valtir.design(1800, 3600, 615, 495);
    valtir.Caption(QStringLiteral("Clt"));
    valtir.ToolTipText(QStringLiteral("Classement"));
    valtir.Visible(false);
    manquants.design(4200, 3600, 615, 495);
    manquants.Caption(QStringLiteral("Manq."));
    manquants.ToolTipText(QStringLiteral("Résultats manquants"));
    VALIDATION.design(4920, 3600, 615, 495);
    VALIDATION.Caption(QStringLiteral("Enr."));
    VALIDATION.ToolTipText(QStringLiteral("Résultats enregistrés"));
    // A click on a button leaves the keyboard in the box the results are typed in; pressed from
    // the keyboard, it gives it to the first team's box, where the next game is typed.
    for (ui::PictureButton* button : {&hit, &valtir, &manquants, &VALIDATION})
        button->clickLeavesKeyboard(Equipe1);
}

void EResultats::clearGame()
{
    for (ui::TextBox* box : {&Equipe1, &Equipe2, &Score1, &Score2})
        box->Text(QString());
    // Reset with the boxes so that a game is never recorded as shown while its boxes are empty.
    shownGame_.reset();
}

EResultats* resultWindowInUse()
{
    // Gives nullptr when no form has that name, or when the form of that name is not an
    // EResultats.
    return dynamic_cast<EResultats*>(ui::forms().find(common::windowName(common::currentTournament().fresultats)));
}

std::int16_t chosenRound()
{
    const EResultats* window = resultWindowInUse();
    // With no window open the round is 0, the same value roundOf gives for a box without a whole
    // number.
    return window ? roundOf(window->Tour.Text()) : std::int16_t{0};
}

}  // namespace qv::results
