// The entry window's action buttons: save the entry shown, delete it, print labels.
#include "tournaments/Ejoueurs.h"

#include "tournaments/EntryStore.h"
#include "tournaments/rules/EntryRules.h"
#include "tournaments/rules/TournamentRules.h"

#include "common/Bdd.h"
#include "common/LoadTournament.h"
#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "common/helpers/ZeroPadding.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Notice.h"
#include "platform/vb/Vb.h"
#include "printing/demandebornes.h"
#include "printing/impretiquettes.h"

namespace qv::tournaments {

using common::bdd;
using common::cadrezero;
using common::mes;

void Ejoueurs::Okc_Click()
{
    // A number no entry number can hold (typed, the box not left yet) is the box's refusal.
    if (!vb::FitsCInt(vb::Val(Equipe.Text()))) {
        refuseEntryNumber(highestEntryNumber(bdd(), tournoi_));
        return;
    }
    // A line break or a tab pasted in a box, which the box shows as a blank, is stored as one.
    NomJ(0).Text(withGraveAccents(withoutControlCharacters(NomJ(0).Text())));
    LicenceJ(0).Text(withoutControlCharacters(LicenceJ(0).Text()));
    Société.Text(withGraveAccents(withoutControlCharacters(Société.Text())));
    // A nameless entry gets an anonymous player named after its number.
    if (vb::Trim(NomJ(0).Text()).isEmpty())
        NomJ(0).Text(Equipe.Text());

    // The name is looked up and stored trimmed, so that the player is found again.
    const EntryBoxes boxes{vb::Trim(NomJ(0).Text()), LicenceJ(0).Text(), Société.Text(), Option1(0).Value()};
    switch (saveEntry(bdd(), tournoi_, vb::Val(Equipe.Text()), boxes)) {
    case EntrySaveOutcome::Added:
        Equipe.AddItem(Equipe.Text());
        Label7.Caption(QString::number(vb::Val(Label7.Caption()) + 1));
        readyForNextEntry();
        break;
    case EntrySaveOutcome::Corrected:
        readyForNextEntry();
        break;
    case EntrySaveOutcome::Duplicate:
        ui::MsgBox(QStringLiteral("Ce joueur ou un homonyme est dèjà enregistré pour ce concours"),
                   ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Attention"));
        break;
    case EntrySaveOutcome::TournamentMissing:
        // Deleted meanwhile: the window rebuilds itself on a tournament that exists.
        activjoueurs = 0;
        if (!build())
            return;
        break;
    }
    NomJ(0).SetFocus();
    NomJ(0).BackColor(ui::vbWhite);
}

void Ejoueurs::readyForNextEntry()
{
    nbtireurs = static_cast<std::int16_t>(countShooters(bdd(), tournoi_));
    showShooters();
    clearEntryBoxes();
    Option1(1).Value(true);
    const int last = Equipe.ListCount() > 0 ? static_cast<int>(vb::Val(Equipe.List(Equipe.ListCount() - 1))) : 0;
    Equipe.Text(cadrezero(last + 1, 4));
    SupprimerC.Visible(false);
    refreshLists();
}

void Ejoueurs::showShooters()
{
    Label8.Caption(
        shootersLine(vb::Val(Label7.Caption()) > 1 ? mes(119) : mes(120), nbtireurs, QStringLiteral(" tireur(s)")));
}

void Ejoueurs::SupprimerC_Click()
{
    const double n = vb::Val(Equipe.Text());
    const auto entry = findEntry(bdd(), tournoi_, n);
    for (int i = Equipe.ListCount() - 1; i >= 0; --i)
        if (vb::Val(Equipe.List(i)) == n)
            Equipe.RemoveItem(i);
    if (!entry)
        return;

    if (entry->tireur)
        --nbtireurs;
    deleteEntry(bdd(), entry->codeeng);
    Label7.Caption(QString::number(vb::Val(Label7.Caption()) - 1));
    showShooters();
    clearEntryBoxes();
    Option1(0).Value(false);
    Equipe.Text(cadrezero(proposedEntryNumber(highestEntryNumber(bdd(), tournoi_)), 4));
    refreshLists();
    NomJ(0).SetFocus();
    NomJ(0).BackColor(ui::vbWhite);
    SupprimerC.Visible(false);
    Refresh();
    ui::DoEvents();
}

void Ejoueurs::Etiquettes_Click()
{
    // A number too large for an entry number proposes as no number does.
    const double shown = vb::Val(Equipe.Text());
    const auto range = printing::demandebornes(vb::FitsCInt(shown) ? static_cast<int>(shown - 1) : -1);
    if (!range)
        return;
    // The labels are those of the tournament this window shows.
    if (common::currentTournament().numconcours != tournoi_)
        common::chargeconcours(tournoi_);
    ui::ShowNotice(*this, printing::impretiquettes(7, 2, range->debut, range->fin).statusText());
}

}  // namespace qv::tournaments
