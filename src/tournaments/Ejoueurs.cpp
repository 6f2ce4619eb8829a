/*
 * Builds and drives the entry window: the constructor lays out the controls and wires their
 * events, and each activation calls build, which (guarded by activjoueurs) fills the tournament
 * box, settles on a tournament, loads it into the shared context and lists its entries. While a
 * tournament is being chosen in référence every other control is hidden; leaving the box rebuilds
 * through chooseTournament and shows them again. The entry-number box Equipe loads an existing
 * entry, or proposes a new number, when it is left or on Return. choosing_ and loadingEntry_ stop
 * the focus moves these steps make from starting them again. After a tournament is chosen, the
 * visible player and entry lists are re-activated.
 */
#include "tournaments/Ejoueurs.h"

#include "tournaments/EntryStore.h"
#include "tournaments/TournamentStore.h"
#include "tournaments/listengag.h"
#include "tournaments/listjo.h"
#include "tournaments/rules/EntryRules.h"

#include "common/Bdd.h"
#include "common/LoadTournament.h"
#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "common/captions/Captions.h"
#include "common/helpers/AnonymousPlayer.h"
#include "common/helpers/ZeroPadding.h"
#include "common/layout/redimform.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/vb/Vb.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace qv::tournaments {

using common::bdd;
using common::cadrezero;
using common::currentTournament;
using common::mes;

Ejoueurs::Ejoueurs() : Form("Ejoueurs")
{
    design(1200, 900, 6600, 5520);
    Caption(QStringLiteral("Enregistrement des joueurs"));
    BackColor(ui::RGB(192, 64, 0));
    MaxButton(false);

    // Labels lie on the orange form background: transparent, white and bold.
    const auto onOrange = [](ui::Label& label) {
        label.BackStyle(ui::vbTransparent);
        label.ForeColor(ui::vbWhite);
        label.FontBold(true);
    };
    Lréférence.design(120, 195, 1200, 300);
    Lréférence.Caption(QStringLiteral("Concours"));
    onOrange(Lréférence);
    référence.design(1380, 120, 2100, 480);
    référence.Style(ui::vbComboDropdownList);
    référence.FontSize(18);
    référence.FontBold(true);
    référence.ForeColor(ui::vbRed);
    datec.design(3600, 120, 2880, 285);
    datec.Alignment(ui::vbRightJustify);
    onOrange(datec);
    typec.design(3600, 420, 2880, 255);
    typec.Alignment(ui::vbRightJustify);
    typec.FontSize(7);
    onOrange(typec);
    Lieuc.design(120, 720, 6360, 285);
    onOrange(Lieuc);
    Label7.design(120, 1080, 900, 285);
    onOrange(Label7);
    Label8.design(1080, 1080, 5400, 285);
    onOrange(Label8);

    Label2.design(120, 1500, 1800, 285);
    Label2.Caption(QStringLiteral("Engagement n°"));
    onOrange(Label2);
    Equipe.design(1980, 1440, 1500, 315);
    Label3.design(120, 1920, 3600, 285);
    Label3.Caption(QStringLiteral("Nom-Prénom"));
    onOrange(Label3);
    NomJ(0).design(120, 2220, 3600, 315);
    NomJ(0).MaxLength(30);
    NomJ(0).FontBold(true);
    NomJ(0).BackColor(ui::vbWhite);
    Label5.design(3900, 1920, 2580, 285);
    Label5.Caption(QStringLiteral("Licence"));
    onOrange(Label5);
    LicenceJ(0).design(3900, 2220, 2580, 315);
    LicenceJ(0).MaxLength(20);
    Option1(0).design(120, 2700, 1800, 300);
    Option1(0).Caption(QStringLiteral("Tireur"));
    Option1(1).design(2040, 2700, 1800, 300);
    Option1(1).Caption(QStringLiteral("Pointeur"));
    for (ui::OptionButton& option : Option1) {
        option.BackColor(ui::RGB(192, 64, 0));
        option.ForeColor(ui::vbWhite);
    }
    Label1.design(120, 3180, 1200, 285);
    Label1.Caption(QStringLiteral("Société"));
    onOrange(Label1);
    Société.design(1380, 3150, 3000, 315);
    Société.MaxLength(20);
    Société.FontBold(true);

    struct ButtonDesign {
        ui::PictureButton& button;
        const char* caption;
        const char* toolTip;
    };
    const ButtonDesign buttons[] = {
        {Command1, "Engagés", "Liste des inscrits"},
        {Command2, "Joueurs", "Liste des joueurs et des équipes"},
        {Etiquettes, "Etiquettes", "Impression des étiquettes"},
        {SupprimerC, "Suppr.", "Supprimer"},
        {Okc, "Valider", "Validation"},
    };
    // The five buttons are 1200 wide and start 1290 apart, leaving a 90 gap between them: their
    // left edges are 120, 1410, 2700, 3990 and 5280.
    double left = 120;
    for (const auto& b : buttons) {
        b.button.design(left, 3840, 1200, 1080);
        b.button.Caption(QString::fromUtf8(b.caption));
        b.button.ToolTipText(QString::fromUtf8(b.toolTip));
        left += 1290;
    }
    // Delete appears only once loadEntry has found an existing entry.
    SupprimerC.Visible(false);

    on(référence.GotFocus, &Ejoueurs::référence_GotFocus);
    on(référence.KeyDown, &Ejoueurs::référence_KeyDown);
    on(référence.LostFocus, &Ejoueurs::référence_LostFocus);
    on(Equipe.GotFocus, &Ejoueurs::Equipe_GotFocus);
    on(Equipe.KeyDown, &Ejoueurs::Equipe_KeyDown);
    on(Equipe.LostFocus, &Ejoueurs::Equipe_LostFocus);
    on(Société.KeyDown, &Ejoueurs::Société_KeyDown);
    on(Okc.Click, &Ejoueurs::Okc_Click);
    on(SupprimerC.Click, &Ejoueurs::SupprimerC_Click);
    on(Etiquettes.Click, &Ejoueurs::Etiquettes_Click);
    on(Command1.Click, &Ejoueurs::Command1_Click);
    on(Command2.Click, &Ejoueurs::Command2_Click);
}

void Ejoueurs::Form_Load() { common::tradjoueurs(*this); }

void Ejoueurs::Form_Resize() { common::redimform(*this); }

void Ejoueurs::Form_Unload(int& Cancel)
{
    // Back to 0 so that the next activation rebuilds. Both list windows close with this one.
    activjoueurs = 0;
    ui::forms().Unload<listjo>();
    ui::forms().Unload<listengag>();
}

void Ejoueurs::Form_Activate() { build(); }

// False when the window closed itself (no tournament at all).
bool Ejoueurs::build()
{
    // Any nonzero value (-1 once built) keeps the window as it stands; only 0 rebuilds.
    if (activjoueurs != 0)
        return true;
    activjoueurs = -1;

    const auto numbers = tournamentNumbers(bdd());
    référence.Clear();
    for (const std::int32_t number : numbers)
        référence.AddItem(cadrezero(number, 6));
    // With no tournament at all, the tournament window opens instead and the false result tells
    // callers this window is gone.
    if (numbers.empty()) {
        Unload();
        ui::forms().Show(QStringLiteral("Econcours"));
        return false;
    }

    // No current tournament, or one that no longer exists: the highest listed.
    auto& context = currentTournament();
    if (context.numconcours == 0 || std::find(numbers.begin(), numbers.end(), context.numconcours) == numbers.end())
        context.numconcours = numbers.back();
    // chargeconcours fills the context fields read below. tournoi_ and tirage_ copy them, so the
    // window keeps its tournament if the context changes later.
    common::chargeconcours(context.numconcours);
    tournoi_ = context.numconcours;
    tirage_ = context.tirage;
    référence.Text(cadrezero(tournoi_, 6));

    // With formed teams the Tireur/Pointeur choice does not apply, so both option buttons are
    // hidden.
    const bool formedTeams = tirage_ == common::tirageequipes;
    Caption(formedTeams ? QStringLiteral("Enregistrement des équipes") : QStringLiteral("Enregistrement des joueurs"));
    Option1(0).Visible(!formedTeams);
    Option1(1).Visible(!formedTeams);

    Lieuc.Caption(context.lieu);
    datec.Caption(common::displayDate(context.dateconcours));
    typec.Caption(formatLine(context.typeconcours, context.tirage, context.nbparties));

    Société.Text(QString());
    NomJ(0).Text(QString());
    LicenceJ(0).Text(QString());
    NomJ(0).Visible(true);
    LicenceJ(0).Visible(true);

    int entries = 0;
    nbtireurs = 0;
    Equipe.Clear();
    // This is the proposal when the tournament has no entry yet.
    Equipe.Text(QStringLiteral("00001"));
    std::optional<int> lastNumber;
    // Entries come in numengag order, so lastNumber ends as the highest, e.g. entries 1, 2 and 5
    // leave 0006 in the box.
    for (const Entry& entry : tournamentEntries(bdd(), tournoi_)) {
        Equipe.AddItem(cadrezero(entry.numengag, 4));
        lastNumber = entry.numengag;
        ++entries;
        if (entry.tireur)
            ++nbtireurs;
    }
    // The box ends on the number after the last entry, shown once: showing a number looks it
    // up in the list, and a thousand entries made that a million comparisons.
    if (lastNumber)
        Equipe.Text(cadrezero(*lastNumber + 1, 4));
    Label7.Caption(QString::number(entries));
    // The proposed number is above 1 once any entry numbered 1 or more exists, and that chooses
    // between the two messages.
    Label8.Caption(
        shootersLine(vb::Val(Equipe.Text()) > 1 ? mes(122) : mes(121), nbtireurs, QStringLiteral(" ") + mes(135)));
    NomJ(0).SetFocus();
    return true;
}

void Ejoueurs::référence_GotFocus()
{
    // Only the box and its label stay in view while a tournament is chosen; référence_LostFocus
    // shows the rest again.
    for (ui::Control* control : Controls())
        if (control != &référence && control != &Lréférence)
            control->Visible(false);
}

void Ejoueurs::référence_KeyDown(int& KeyCode, int Shift)
{
    // Return chooses at once, as leaving the box would.
    if (KeyCode == ui::vbKeyReturn)
        référence_LostFocus();
}

void Ejoueurs::référence_LostFocus()
{
    // The rebuild puts the focus in the name box, which leaves this box again.
    if (choosing_ || !chooseTournament())
        return;
    // Everything is shown again, then the option buttons are hidden again for formed teams,
    // matching build.
    for (ui::Control* control : Controls())
        control->Visible(true);
    if (tirage_ == common::tirageequipes) {
        Option1(0).Visible(false);
        Option1(1).Visible(false);
    }
    refreshLists();
}

bool Ejoueurs::chooseTournament()
{
    // choosing_ stays true through build, whose SetFocus on the name box makes this box lose focus
    // again. The rollback restores it on every return.
    const QScopedValueRollback choosing(choosing_, true);
    auto& context = currentTournament();
    // Val reads the leading number, e.g. "000012" gives 12. A number with no tournament is
    // replaced by build with the highest one.
    context.numconcours = vb::CLng(vb::Val(référence.Text()));
    référence.Text(cadrezero(context.numconcours, 6));
    // Cleared so that build rebuilds instead of returning early.
    activjoueurs = 0;
    return build();
}

void Ejoueurs::clearEntryBoxes()
{
    Société.Text(QString());
    NomJ(0).Text(QString());
    LicenceJ(0).Text(QString());
}

void Ejoueurs::Equipe_GotFocus()
{
    // Entering the number box empties the previous entry, hides delete and selects Pointeur (index
    // 1) as the default role.
    clearEntryBoxes();
    SupprimerC.Visible(false);
    Option1(1).Value(true);
}

void Ejoueurs::Equipe_LostFocus()
{
    // loadEntry moves the focus itself, and the flag stops that move from loading a second time.
    if (!loadingEntry_)
        loadEntry();
}

void Ejoueurs::Equipe_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode != ui::vbKeyReturn)
        return;
    // After a refusal the focus stays in the box, where the refusal put it.
    if (loadEntry())
        NomJ(0).SetFocus();
}

void Ejoueurs::refuseEntryNumber(std::optional<int> highest)
{
    ui::MsgBox(mes(81) + QStringLiteral("\r\n") + mes(82));
    // Shows the highest existing number, or 1 when the tournament has none, e.g. highest 17 gives
    // 0017.
    Equipe.Text(cadrezero(highest.value_or(1), 4));
    Equipe.SetFocus();
}

// The entry whose number the box holds, or the proposal; false when the number is refused.
bool Ejoueurs::loadEntry()
{
    // The flag holds for the whole load, including the SetFocus calls below, and is restored on
    // return.
    const QScopedValueRollback loading(loadingEntry_, true);
    const double n = vb::Val(Equipe.Text());
    const auto highest = highestEntryNumber(bdd(), tournoi_);
    bool accepted = true;
    // A refused number shows the message, puts the highest number back and returns false.
    if (entryNumberOutOfRange(n, highest)) {
        refuseEntryNumber(highest);
        accepted = false;
    } else if (const auto entry = findEntry(bdd(), tournoi_, n); !entry) {
        Equipe.Text(cadrezero(proposedEntryNumber(highest), 4));
        Société.SetFocus();
    } else if (const auto player = findPlayerByCode(bdd(), entry->codjoueur)) {
        Equipe.Text(cadrezero(entry->numengag, 4));
        Société.Text(player->societe);
        // An anonymous name is shown blank; on save, Okc_Click fills an empty name from the entry
        // number again.
        NomJ(0).Text(common::isAnonymousPlayerName(player->nom) ? QString() : player->nom);
        LicenceJ(0).Text(player->licence);
        // A shooter selects Tireur (index 0), and any other entry selects Pointeur (index 1).
        Option1(entry->tireur ? 0 : 1).Value(true);
        SupprimerC.Visible(true);
        Société.SetFocus();
    }
    return accepted;
}

void Ejoueurs::openEntry(const QString& number)
{
    // Run first, as clicking into the box would, so that the boxes are empty before the entry
    // loads.
    Equipe_GotFocus();
    Equipe.Text(cadrezero(number, 4));
    loadEntry();
    NomJ(0).SetFocus();
    // Grey marks a correction in progress; saving and deleting set it back to white.
    NomJ(0).BackColor(ui::RGB(224, 224, 224));
}

void Ejoueurs::Command1_Click() { ui::forms().Show<listengag>(); }

void Ejoueurs::Command2_Click() { ui::forms().Show<listjo>(); }

void Ejoueurs::Société_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode == ui::vbKeyReturn)
        NomJ(0).SetFocus();
}

void Ejoueurs::refreshLists()
{
    // Only lists that are open and visible are rebuilt, through their own activation.
    if (auto* players = ui::forms().find<listjo>(); players && players->Visible())
        players->Form_Activate();
    if (auto* entries = ui::forms().find<listengag>(); entries && entries->Visible())
        entries->Form_Activate();
}

}  // namespace qv::tournaments
