#include "Tirages.h"

#include "common/Bdd.h"
#include "common/LoadTournament.h"
#include "common/TournamentContext.h"
#include "common/TournamentRow.h"
#include "common/captions/Captions.h"
#include "common/helpers/ZeroPadding.h"
#include "common/layout/redimform.h"
#include "draws/DrawEntries.h"
#include "draws/DrawMessages.h"
#include "draws/DrawSummary.h"
#include "draws/DrawWindowRules.h"
#include "draws/Grompus.h"
#include "draws/TabParties.h"
#include "draws/helpexempts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Notice.h"
#include "platform/vb/DateFormat.h"
#include "platform/vb/Numbers.h"
#include "printing/demandebornes.h"
#include "printing/impretiquettes.h"

namespace qv::draws {

using common::bdd;
using common::currentTournament;

namespace {

constexpr ui::Color orange = ui::RGB(255, 128, 0);

std::int32_t highestTournament()
{
    auto rs = bdd().OpenSnapshot(db::Sql("select max(concours) as n from Concours"));
    return rs["n"].isNull() ? 0 : rs["n"].toInt();
}

}  // namespace

Tirages::Tirages() : Form("Tirages")
{
    design(2200, 1500, 6240, 3780);
    Caption(QStringLiteral("Tirages"));
    BackColor(orange);
    MaxButton(false);

    Label1.design(120, 180, 1300, 300);
    Label1.Caption(QStringLiteral("Concours"));
    Label1.FontBold(true);
    Label1.BackStyle(0);
    listconcours.design(1440, 120, 1800, 480);
    listconcours.FontName(QStringLiteral("MS Sans Serif"));
    listconcours.FontSize(18);
    listconcours.ForeColor(ui::vbRed);
    datet.design(120, 660, 6000, 390);  // two lines: the longest place shows whole
    datet.Alignment(ui::vbRightJustify);
    datet.BottomAligned(true);
    datet.BackStyle(0);
    typet.design(120, 1050, 6000, 255);
    typet.Alignment(ui::vbRightJustify);
    typet.BackStyle(0);
    engagement.design(120, 1380, 6000, 255);
    engagement.Alignment(ui::vbRightJustify);
    engagement.BackStyle(0);
    Label3.design(120, 1740, 2400, 255);
    Label3.Caption(QStringLiteral("Tour complémentaire"));
    Label3.FontBold(true);
    Label3.BackStyle(0);
    tourplus.design(2580, 1725, 255, 285);
    Text1.design(120, 2160, 6000, 300);
    Text1.Alignment(ui::vbRightJustify);
    Text1.Locked(true);
    Text1.BorderStyle(ui::vbBSNone);
    Text1.BackColor(orange);
    Etiquettes.design(120, 2700, 1200, 960);
    Etiquettes.Caption(QStringLiteral("Etiquettes"));
    Etiquettes.ToolTipText(QStringLiteral("Impression des étiquettes"));
    Etiquettes.Visible(false);
    hit.design(3600, 2700, 1200, 960);
    hit.Caption(QStringLiteral("Tableau"));
    hit.ToolTipText(QStringLiteral("Tableau des Parties"));
    Command1.design(4920, 2700, 1200, 960);
    Command1.Caption(QStringLiteral("Tirage"));
    Command1.ToolTipText(QStringLiteral("Tirage des parties"));

    on(listconcours.KeyDown, &Tirages::listconcours_KeyDown);
    on(listconcours.Click, &Tirages::listconcours_Click);
    on(listconcours.LostFocus, &Tirages::listconcours_LostFocus);
    on(tourplus.Click, &Tirages::tourplus_Click);
    on(hit.Click, &Tirages::hit_Click);
    on(Etiquettes.Click, &Tirages::Etiquettes_Click);
    on(Command1.Click, &Tirages::Command1_Click);
}

void Tirages::Form_Load()
{
    common::tradtirages(*this);
    grompusvu = -1;
}

void Tirages::Form_Resize() { common::redimform(*this); }

void Tirages::Form_Activate()
{
    auto& context = currentTournament();
    if (bdd().OpenTable("Concours").RecordCount() == 0) {
        Unload();
        ui::forms().Unload<Grompus>();
        ui::forms().Show(QStringLiteral("Econcours"));
        return;
    }
    // No tournament chosen yet, or the one chosen was deleted since: the highest one.
    if (context.numconcours == 0 || common::seekTournament(bdd(), context.numconcours).NoMatch())
        context.numconcours = highestTournament();

    listconcours.Clear();
    for (auto concours = bdd().OpenTable("Concours"); !concours.EOF(); concours.MoveNext())
        listconcours.AddItem(common::cadrezero(concours["concours"].toLong(), 6));

    if (!showTournament(SummaryMoment::Activation))
        return;
    // Stored draws bring their own byes.
    if (context.tirage != common::tirageperso)
        checkByes();
    Refresh();
}

void Tirages::listconcours_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode == ui::vbKeyReturn)
        chooseTournament();
}

// A number picked in the list is chosen at once: the box never shows a tournament other than
// the one the window draws.
void Tirages::listconcours_Click() { chooseTournament(); }

// A number typed and left without Enter chooses nothing: the box shows the tournament in use.
void Tirages::listconcours_LostFocus() { listconcours.Text(common::cadrezero(currentTournament().numconcours, 6)); }

void Tirages::chooseTournament()
{
    // A text that is no number chooses nothing. Nor does a number of no tournament (one too
    // large for a tournament number included): the box shows the tournament loaded again.
    const QString typed = listconcours.Text();
    if (!vb::IsNumeric(typed))
        return;
    if (!vb::FitsCLng(vb::Val(typed)) || common::seekTournament(bdd(), vb::CLng(vb::Val(typed))).NoMatch()) {
        listconcours.Text(common::cadrezero(currentTournament().numconcours, 6));
        return;
    }
    currentTournament().numconcours = vb::CLng(vb::Val(typed));
    grompusvu = -1;  // the byes choice may be offered again
    showTournament(SummaryMoment::Choice);
    // A choice neither refuses nor asks about the byes.
    if (currentTournament().tirage != common::tirageperso
        && offersByesChoice(sizes_, currentTournament().tirage, grompusvu == 0))
        offerByesChoice();
}

// Loads the current tournament and shows it. An activation stops short for a tournament
// without entries (false): the window then keeps the other lines it showed.
bool Tirages::showTournament(SummaryMoment moment)
{
    auto& context = currentTournament();
    common::chargeconcours(context.numconcours);
    listconcours.Text(common::cadrezero(context.numconcours, 6));

    auto concours = common::seekTournament(bdd(), context.numconcours);
    if (concours.NoMatch())
        throw db::DbError(QStringLiteral("Le concours %1 n'existe plus").arg(context.numconcours));
    // The short date form of a French system.
    datet.Caption(vb::Format(concours["date"].toDate(), QStringLiteral("dd/mm/yyyy")) + QStringLiteral(" ")
                  + concours["lieu"].toText());
    const QString type = concours["type"].toText();
    const auto avancement = static_cast<std::int16_t>(concours["avancement"].toInt());
    const int extraRound = concours["tour_complementaire"].toInt();

    const EntryCounts counts = draws::countEntries(bdd(), context.numconcours);
    sizes_.nbj = counts.nbj;
    sideWindowsFollow(drawSizes(counts.nbj, counts.nbt, context.nbparequipe));
    if (moment == SummaryMoment::Activation && counts.nbj < 1)
        return false;

    showProgress(avancement, moment);
    tourplus.Value(extraRound == 1 ? 1 : 0);
    tourcompl_ = extraRound == 1 ? 1 : 0;
    shownType_ = type;
    shownMoment_ = moment;
    showNumberOfGames();
    sizes_ = drawSizes(counts.nbj, counts.nbt, context.nbparequipe);
    engagement.Caption(engagementText(context.tirage, counts.nbj, counts.nbt));
    if (moment == SummaryMoment::Choice)
        Refresh();
    return true;
}

void Tirages::showNumberOfGames()
{
    const auto& context = currentTournament();
    typet.Caption(typetText(context.nbparties, context.tirage, shownType_, context.nbterrains, shownMoment_));
}

void Tirages::showProgress(std::int16_t avancement, SummaryMoment moment)
{
    if (avancement == common::tiragetermine) {
        status(QStringLiteral("Tirage terminé"));
        Etiquettes.Visible(true);
        return;
    }
    Etiquettes.Visible(false);
    if (moment == SummaryMoment::Choice)
        status(QString());
}

// Before any draw: whether the leftover entries let the byes work out over the rounds.
void Tirages::checkByes()
{
    auto& context = currentTournament();
    if (offersByesChoice(sizes_, context.tirage, grompusvu == 0))
        offerByesChoice();
    if (context.tirage != common::tiragemelee)
        context.gererompus = common::rompustours;
    if (refusesVaryingTeams(sizes_, context.gererompus, context.nbparties)) {
        ui::MsgBox(varyingTeamsRefusal(), ui::vbOKOnly + ui::vbQuestion, QStringLiteral("Attention"));
        Unload();
        return;
    }
    if (!asksByesQuestion(sizes_, context.gererompus, context.nbparties))
        return;
    const int answer = ui::MsgBox(byesQuestion(), ui::vbYesNoCancel + ui::vbQuestion, QStringLiteral("Attention"));
    status(QString());
    if (answer == ui::vbNo) {
        Unload();
        ui::forms().Unload<Grompus>();
    } else if (answer == ui::vbYes) {
        showByesHelp();
    } else {
        tourplus.Value(0);
    }
}

// The byes windows left open show the tournament shown now, or close where they have nothing
// to tell of it; otherwise one could store a choice or a number of rounds under the caption of
// the tournament shown before.
void Tirages::sideWindowsFollow(const DrawSizes& sizes)
{
    const std::int16_t tirage = currentTournament().tirage;
    if (auto* grompus = ui::forms().find<Grompus>()) {
        if (byesChoiceApplies(sizes, tirage))
            grompus->showTournament(listconcours.Text());
        else
            ui::forms().Unload<Grompus>();
    }
    if (auto* help = ui::forms().find<helpexempts>()) {
        if (byesHelpApplies(sizes, tirage))
            help->showTournament();
        else
            ui::forms().Unload<helpexempts>();
    }
}

// Beside the draw window, with the box of the current choice ticked (also when the window
// stayed open from another tournament).
void Tirages::offerByesChoice()
{
    grompusvu = 0;
    auto& grompus = ui::forms().get<Grompus>();
    grompus.showTournament(listconcours.Text());
    grompus.Move(Left() + Width(), Top());
    status(QString());
    grompus.Show();
}

void Tirages::showByesHelp()
{
    auto& help = ui::forms().get<helpexempts>();
    help.showTournament();
    help.Show();
}

void Tirages::tourplus_Click() { tourcompl_ = tourplus.Value() == 1 ? 1 : 0; }

void Tirages::hit_Click()
{
    if (sizes_.nbj > 0)
        ui::forms().Show<TabParties>();
}

void Tirages::Etiquettes_Click()
{
    if (sizes_.nbj <= 0)
        return;
    status(QStringLiteral("Impression 7x2 étiquettes (104x41) en cours"));
    const auto range = printing::demandebornes(sizes_.nbj);
    if (!range)
        return;
    const auto printed = printing::impretiquettes(7, 2, range->debut, range->fin);
    status(QStringLiteral("Impression des étiquettes (104x41) Terminée"));
    ui::ShowNotice(*this, printed.statusText());
}

void Tirages::status(const QString& text)
{
    Text1.Text(text);
    Text1.Refresh();
}

}  // namespace qv::draws
