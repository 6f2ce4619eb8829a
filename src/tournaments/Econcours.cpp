/*
 * Creates or rewrites one tournament row at a time. The number box lists existing numbers and
 * proposes the next one. Picking a number either loads that row into the boxes or clears them for
 * a new one. The discipline box is checked against the `typconcours` table and controls which
 * formats are offered. Validation goes through `firstSaveRefusal`; a new row is created or an
 * existing one rewritten, and the current tournament is reloaded. `remiseablanc` holds "RAB" right
 * after a reset, which lets the empty discipline box be left once without refusal.
 */
#include "tournaments/Econcours.h"

#include "tournaments/Listco.h"
#include "tournaments/TournamentStore.h"
#include "tournaments/rules/TournamentRules.h"

#include "common/Bdd.h"
#include "common/LoadTournament.h"
#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "common/captions/Captions.h"
#include "common/helpers/ZeroPadding.h"
#include "common/layout/redimform.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/vb/Vb.h"

namespace qv::tournaments {

using common::bdd;
using common::cadrezero;
using common::mes;

namespace {

// Marker kept in `remiseablanc` after a reset; any other value, a loaded discipline included, ends
// the tolerance.
const QString rab = QStringLiteral("RAB");

// The discipline's row: its text rewritten from the table, or nullopt for an unknown code.
std::optional<QString> knownDiscipline(const QString& code)
{
    // Looks the code up by primary key with no language filter. A hit is rewritten as "type -
    // Libelle", the same form the list items take.
    auto table = bdd().OpenTable("typconcours");
    table.Index("PrimaryKey");
    table.Seek("=", {code});
    if (table.NoMatch())
        return std::nullopt;
    return table["type"].toText() + QStringLiteral(" - ") + table["Libelle"].toText();
}

}  // namespace

Econcours::Econcours() : Form("Econcours")
{
    design(1800, 1200, 6720, 5100);
    Caption(QStringLiteral("Enregistrement du Concours"));

    Label4.design(120, 195, 1500, 300);
    Label4.Caption(QStringLiteral("Concours"));
    Label4.FontBold(true);
    référence.design(1740, 120, 2100, 480);
    référence.FontSize(18);
    référence.FontBold(true);
    référence.ForeColor(ui::vbRed);

    Label1.design(120, 780, 1500, 285);
    Label1.Caption(QStringLiteral("Date"));
    Text2.design(1740, 750, 1500, 315);
    Text2.MaxLength(10);
    Label2.design(120, 1185, 1500, 285);
    Label2.Caption(QStringLiteral("Lieu"));
    Text3.design(1740, 1155, 4800, 315);
    Text3.MaxLength(50);
    Label3.design(120, 1590, 1500, 285);
    Label3.Caption(QStringLiteral("Organisateur"));
    Text4.design(1740, 1560, 4800, 315);
    Text4.MaxLength(50);
    Label5.design(120, 1995, 1500, 285);
    Label5.Caption(QStringLiteral("Discipline"));
    Combo1.design(1740, 1965, 3300, 315);

    Label6.design(120, 2400, 1500, 285);
    Label6.Caption(QStringLiteral("Nb parties"));
    parties.design(1740, 2370, 900, 315);
    parties.MaxLength(10);
    parties.Alignment(ui::vbCenter);
    Label7.design(3360, 2400, 1500, 285);
    Label7.Caption(QStringLiteral("Nb terrains"));
    terrains.design(4920, 2370, 900, 315);
    terrains.MaxLength(10);
    terrains.Alignment(ui::vbCenter);

    Label9.design(120, 2805, 1800, 285);
    Label9.Caption(QStringLiteral("Gagnant 13 points"));
    treize.design(1980, 2790, 300, 300);
    // Both boxes start checked, and every reset below checks them again.
    treize.Value(ui::vbChecked);
    Label10.design(3360, 2805, 1800, 285);
    Label10.Caption(QStringLiteral("Tour complémentaire"));
    tourplus.design(5220, 2790, 300, 300);
    tourplus.Value(ui::vbChecked);

    Label8.design(120, 3240, 1500, 285);
    Label8.Caption(QStringLiteral("Format"));
    const char* formats[] = {"Equipes formées", "Melee", "Super Melee", "Mon tirage"};
    for (int i = 0; i < 4; ++i) {
        // Two options per row: column i % 2, row i / 2, so option 3 sits at x 1740 + 2400 = 4140,
        // y 3210 + 360 = 3570.
        Style(i).design(1740 + (i % 2) * 2400, 3210 + (i / 2) * 360, 2300, 315);
        Style(i).Caption(QString::fromUtf8(formats[i]));
    }

    Command1.design(120, 4320, 1800, 540);
    Command1.Caption(QStringLiteral("Liste"));
    Command1.ToolTipText(QStringLiteral("Liste des concours"));
    Supprimer.design(2460, 4320, 1800, 540);
    Supprimer.Caption(QStringLiteral("Supprimer"));
    Supprimer.ToolTipText(QStringLiteral("Suppression"));
    ok.design(4800, 4320, 1800, 540);
    ok.Caption(QStringLiteral("Valider"));
    ok.ToolTipText(QStringLiteral("Validation"));

    on(référence.GotFocus, &Econcours::référence_GotFocus);
    on(référence.KeyDown, &Econcours::référence_KeyDown);
    on(référence.LostFocus, &Econcours::référence_LostFocus);
    on(Text2.KeyDown, &Econcours::Text2_KeyDown);
    on(Text3.KeyDown, &Econcours::Text3_KeyDown);
    on(Text4.KeyDown, &Econcours::Text4_KeyDown);
    on(Combo1.KeyDown, &Econcours::Combo1_KeyDown);
    on(Combo1.LostFocus, &Econcours::Combo1_LostFocus);
    // One handler serves the whole option array and receives the clicked index.
    on(Style, &ui::OptionButton::Click, &Econcours::Style_Click);
    on(ok.Click, &Econcours::ok_Click);
    on(Supprimer.Click, &Econcours::Supprimer_Click);
    on(Command1.Click, &Econcours::Command1_Click);
}

void Econcours::Form_Load() { common::tradconcours(*this); }

void Econcours::Form_Resize() { common::redimform(*this); }

// Closing this window also unloads the tournament list.
void Econcours::Form_Unload(int& Cancel) { ui::forms().Unload<Listco>(); }

void Econcours::Form_Activate()
{
    // The discipline typed stays while its list is refilled.
    const QString discipline = Combo1.Text();
    Combo1.Clear();
    // Only rows with lang=1 are offered, in rowid order.
    auto rows = bdd().OpenSnapshot("select type, Libelle from typconcours where lang=1 order by rowid");
    for (; !rows.EOF(); rows.MoveNext())
        Combo1.AddItem(rows["type"].toText() + QStringLiteral(" - ") + rows["Libelle"].toText());
    Combo1.Text(discipline);

    // The numbers are refilled first. Activation then selects option 2 and sets the marker, so the
    // empty discipline box may be left once.
    majrefconcours();
    Text2.SetFocus();
    Style(2).Value(true);
    remiseablanc = rab;
}

void Econcours::majrefconcours()
{
    // The proposal is the last number returned plus one: 12 and 15 give 16, shown as "000016".
    // With no tournament the box and label are hidden, and `ok_Click` then treats the save as a
    // first creation.
    const auto numbers = tournamentNumbers(bdd());
    if (numbers.empty()) {
        Label4.Visible(false);
        référence.Visible(false);
        return;
    }
    référence.Clear();
    for (const std::int32_t number : numbers)
        référence.AddItem(cadrezero(number, 6));
    refsuivante = numbers.back() + 1;
    référence.Text(cadrezero(refsuivante, 6));
}

void Econcours::référence_GotFocus()
{
    // Focusing the number box empties the text boxes and discipline; the games and pitches boxes
    // keep their text.
    Text2.Text(QString());
    Text3.Text(QString());
    Text4.Text(QString());
    Combo1.Text(QString());
    tourplus.Value(ui::vbChecked);
    treize.Value(ui::vbChecked);
}

void Econcours::référence_KeyDown(int& KeyCode, int Shift)
{
    // Enter loads only a numeric text; leaving the box handles other text.
    if (KeyCode == ui::vbKeyReturn && vb::IsNumeric(référence.Text()))
        chooseNumber();
}

void Econcours::référence_LostFocus()
{
    // Non-numeric text is replaced by the proposal, and the number is always chosen on leaving.
    // Leaving therefore loads a tournament or clears the form.
    if (!vb::IsNumeric(référence.Text()))
        référence.Text(cadrezero(refsuivante, 6));
    chooseNumber();
}

std::optional<std::int32_t> Econcours::numberShown() const
{
    // A number too large for a tournament number names no tournament.
    try {
        // `CLng` raises `VbError` on a value past the long range; the caught case becomes "no
        // number", which clears the form for a new one.
        return vb::CLng(vb::Val(référence.Text()));
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}

void Econcours::chooseNumber()
{
    const auto number = numberShown();
    // No number, or no row for it, leads to an empty form with the proposal.
    const auto fields = number ? readTournament(bdd(), *number) : std::nullopt;
    if (fields)
        showTournament(*number, *fields);
    else
        clearForNew();
    Text2.SetFocus();
}

void Econcours::showTournament(std::int32_t number, const TournamentFields& fields)
{
    common::chargeconcours(number);
    référence.Text(cadrezero(number, 6));
    common::currentTournament().numconcours = number;
    Combo1.Text(fields.type);
    // The loaded discipline replaces the marker, so emptying the box afterwards is refused at
    // once.
    remiseablanc = fields.type;
    Text2.Text(common::displayDate(fields.date));
    Text3.Text(fields.lieu);
    Text4.Text(fields.organisateur);
    parties.Text(QString::number(fields.nbparties));
    treize.Value(fields.resultats13);
    tourplus.Value(fields.tourComplementaire);
    // Zero pitches show as an empty box.
    terrains.Text(fields.nbterrains > 0 ? QString::number(fields.nbterrains) : QString());
    // A stored format outside indices 0–3 selects no option.
    if (Style.exists(fields.tirage))
        Style(fields.tirage).Value(true);
}

// A number no tournament has: the proposal and an empty form.
void Econcours::clearForNew()
{
    Combo1.Text(QString());
    Text2.Text(QString());
    Text3.Text(QString());
    Text4.Text(QString());
    référence.Text(cadrezero(refsuivante, 6));
    parties.Text(QString());
    terrains.Text(QString());
    tourplus.Value(ui::vbChecked);
    treize.Value(ui::vbChecked);
}

void Econcours::Text2_KeyDown(int& KeyCode, int Shift)
{
    // Enter moves on only when the date reads.
    if (KeyCode == ui::vbKeyReturn && vb::ReadDate(Text2.Text()))
        Text3.SetFocus();
}

void Econcours::Text3_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode == ui::vbKeyReturn)
        Text4.SetFocus();
}

void Econcours::Text4_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode == ui::vbKeyReturn)
        Combo1.SetFocus();
}

void Econcours::Combo1_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode == ui::vbKeyReturn) {
        // After a refusal the focus stays in the box, as the refusal put it there.
        if (checkDiscipline())
            Text2.SetFocus();
    } else if (KeyCode == ui::vbKeyEscape) {
        // Escape empties the boxes and sets the marker again. Format and the 13-point box keep
        // their values.
        remiseablanc = rab;
        Text2.Text(QString());
        parties.Text(QString());
        Text3.Text(QString());
        Text4.Text(QString());
        Combo1.Text(QString());
        terrains.Text(QString());
        Text2.SetFocus();
        tourplus.Value(ui::vbChecked);
    }
}

void Econcours::Combo1_LostFocus() { checkDiscipline(); }

// False when the discipline was refused (the box emptied, the focus back in it).
bool Econcours::checkDiscipline()
{
    const QString code = disciplineCode(Combo1.Text());
    if (code.isEmpty()) {
        // Right after a reset, leaving the box once without a discipline is tolerated.
        if (remiseablanc == rab) {
            // The tolerance is used up: the next empty exit is refused.
            remiseablanc.clear();
            return true;
        }
        refuseDiscipline();
        return false;
    }
    const auto discipline = knownDiscipline(code);
    if (!discipline) {
        refuseDiscipline();
        return false;
    }
    // A formed-teams-only discipline forces option 0 and hides every format option and the format
    // label; any other discipline shows them.
    const bool formedTeamsOnly = admitsFormedTeamsOnly(code);
    if (formedTeamsOnly)
        Style(0).Value(true);
    for (ui::OptionButton& option : Style)
        option.Visible(!formedTeamsOnly);
    Label8.Visible(!formedTeamsOnly);
    // The box takes the table's text, so a bare code typed in becomes "type - Libelle".
    Combo1.Text(*discipline);
    return true;
}

void Econcours::refuseDiscipline()
{
    Combo1.Text(QString());
    ui::MsgBox(mes(52));
    Combo1.SetFocus();
}

// A number box refused: the message under "Erreur", the keyboard back in the box.
void Econcours::refuseBox(ui::TextBox& box, const QString& message)
{
    ui::MsgBox(message, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Erreur"));
    box.SetFocus();
}

void Econcours::Style_Click(int Index)
{
    // Picking another format for a formed-teams-only discipline snaps back to option 0.
    if (Index != 0 && admitsFormedTeamsOnly(disciplineCode(Combo1.Text())))
        Style(0).Value(true);
}

TournamentFields Econcours::typedFields() const
{
    TournamentFields fields;
    // Dereferences the read date and pitches unchecked; `ok_Click` calls this only after
    // `firstSaveRefusal` returned None.
    fields.date = *vb::ReadDate(Text2.Text());
    fields.lieu = Text3.Text();
    fields.organisateur = Text4.Text();
    fields.type = Combo1.Text();
    fields.nbparties = vb::CInt(vb::Val(parties.Text()));
    fields.nbterrains = *pitchesOf(terrains.Text());
    fields.resultats13 = treize.Value() == ui::vbChecked ? 1 : 0;
    fields.tourComplementaire = tourplus.Value() == ui::vbChecked ? 1 : 0;
    // -1 stays when no option is selected; otherwise it is the index of the selected option.
    fields.tirage = -1;
    for (const ui::OptionButton& option : Style)
        if (option.Value())
            fields.tirage = static_cast<std::int16_t>(option.Index());
    return fields;
}

void Econcours::ok_Click()
{
    // Only the first refusal is reported, and the typed fields are kept so they can be corrected.
    const auto refusal = firstSaveRefusal({Text2.Text(), parties.Text(), Combo1.Text(), terrains.Text()}, vb::Today(),
                                          [](const QString& code) { return knownDiscipline(code).has_value(); });
    switch (refusal) {
    case SaveRefusal::None:
        break;
    case SaveRefusal::UnreadableDate:
        Text2.SetFocus();
        return;
    case SaveRefusal::NoGames:
        refuseBox(parties, QStringLiteral("Vous devez indiquer le nombre de parties"));
        return;
    case SaveRefusal::GamesOutOfRange:
        refuseBox(parties,
                  QStringLiteral("Le nombre de parties doit être compris entre 1 et %1").arg(common::highestCount));
        return;
    case SaveRefusal::DateBeforeToday:
        ui::MsgBox(mes(53));
        Text2.SetFocus();
        return;
    case SaveRefusal::NoDisciplineCode:
    case SaveRefusal::UnknownDiscipline:
        // Refilling the numbers also resets the number box to the proposal.
        majrefconcours();
        Combo1.Text(QString());
        ui::MsgBox(mes(52));
        Combo1.SetFocus();
        return;
    case SaveRefusal::PitchesOutOfRange:
        refuseBox(terrains, QStringLiteral("Le nombre de terrains doit être compris entre 0 et %1 "
                                           "(0 : terrains non numérotés)")
                                .arg(common::highestCount));
        return;
    }

    // Accents are rewritten in the boxes before `typedFields` reads them, so the stored text
    // matches what is shown.
    Text3.Text(withGraveAccents(Text3.Text()));
    Text4.Text(withGraveAccents(Text4.Text()));
    const TournamentFields fields = typedFields();
    // A hidden number box means no tournament exists yet, so the save creates one.
    const auto number = référence.Visible() ? numberShown() : std::nullopt;
    // No progress for the number means no row at that number, so a new tournament is created.
    const auto progress = number ? tournamentProgress(bdd(), *number) : std::nullopt;

    if (!progress) {
        // The row is stored first: only a tournament that exists is announced and made current.
        const std::int32_t created = createTournament(bdd(), fields);
        common::currentTournament().numconcours = created;
        refsuivante = created + 1;
        référence.AddItem(cadrezero(created, 6));
        référence.Text(cadrezero(refsuivante, 6));
        if (!référence.Visible()) {
            // For the first tournament, message 95 announces its number and the number box
            // appears.
            ui::MsgBox(mes(95) + cadrezero(created, 6));
            Label4.Visible(true);
            référence.Visible(true);
        }
        resetForm();
        common::chargeconcours(created);
        return;
    }

    // The question is asked only when a draw has begun; answering No, or having no draw, keeps it.
    const bool dropDraw = *progress != common::aucuntirage
                          && ui::MsgBox(QStringLiteral("Un tirage a été commencé pour le concours ")
                                            + cadrezero(*number, 6) + QStringLiteral("\r\nVoulez-vous le supprimer?"),
                                        ui::vbYesNo + ui::vbQuestion, QStringLiteral("Attention"))
                                 == ui::vbYes;
    rewriteTournament(bdd(), *number, fields, dropDraw);
    resetForm();
    // After a rewrite the number box shows the proposal again, not the rewritten number.
    référence.Text(cadrezero(refsuivante, 6));
    // The context follows the rewritten row (games, format, results rule).
    common::chargeconcours(*number);
}

void Econcours::resetForm()
{
    parties.Text(QString());
    Text2.Text(QString());
    Text3.Text(QString());
    Text4.Text(QString());
    Combo1.Text(QString());
    terrains.Text(QString());
    treize.Value(ui::vbChecked);
    tourplus.Value(ui::vbChecked);
    // A reset after saving selects option 1, while activation selects option 2.
    Style(1).Value(true);
}

}  // namespace qv::tournaments
