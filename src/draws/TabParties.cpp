/*
 * Window that shows the table of games. Each activation closes the draw and byes-choice windows,
 * clears the list, applies its captions, then reads the current tournament's draw and adds one
 * item per text line. The print button gives a copy of those items to the table printout and shows
 * its status text.
 */
#include "TabParties.h"

#include "common/Bdd.h"
#include "common/TournamentContext.h"
#include "common/captions/Captions.h"
#include "draws/Grompus.h"
#include "draws/TableOfGames.h"
#include "draws/TableOfGamesRows.h"
#include "draws/Tirages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Notice.h"
#include "printing/imprtableau.h"

namespace qv::draws {

TabParties::TabParties() : Form("TabParties")
{
    design(1200, 900, 8400, 6600);
    Caption(QStringLiteral("Tirage"));
    MinButton(false);
    MaxButton(false);

    TITRE(1).design(1200, 120, 5400, 420);
    TITRE(1).Caption(QStringLiteral("Tableau des rencontres"));
    TITRE(1).Alignment(ui::vbCenter);
    TITRE(1).FontName(QStringLiteral("MS Sans Serif"));
    TITRE(1).FontSize(13.5);
    TITRE(1).FontBold(true);
    imprimer.design(7200, 60, 1080, 540);
    imprimer.Caption(QStringLiteral("Imprimer"));
    imprimer.ToolTipText(QStringLiteral("Imprimer"));
    tableau.design(120, 720, 8160, 5760);
    tableau.FontName(QStringLiteral("Courier"));
    tableau.FontSize(9.75);

    on(imprimer.Click, &TabParties::imprimer_Click);
}

void TabParties::Form_Activate()
{
    // Any exception while reading or formatting ends in this single message. The list keeps
    // whatever was added before the failure, from nothing to a partial table.
    try {
        buildTable();
    } catch (...) {
        ui::MsgBox(QStringLiteral("Affichage impossible"), ui::vbOKOnly, QStringLiteral("Tableau des rencontres"));
    }
}

void TabParties::buildTable()
{
    ui::forms().Unload<Tirages>();
    ui::forms().Unload<Grompus>();
    tableau.Clear();
    // Captions are applied after the clear and before the lines are read, on every activation.
    common::tradtabparties(*this);
    const auto& context = common::currentTournament();
    const TableOfGames table =
        readTableOfGames(common::bdd(), context.numconcours, context.nbterrains, context.nbparequipe);
    for (const QString& line : tableOfGamesLines(table))
        tableau.AddItem(line);
}

// Items are copied in list order, which is the order the printout reads them.
QStringList TabParties::lines() const
{
    QStringList copy;
    for (int i = 0; i < tableau.ListCount(); ++i)
        copy << tableau.List(i);
    return copy;
}

// The printout reads a copy of the lines: the list may be rebuilt while it prints.
void TabParties::imprimer_Click() { ui::ShowNotice(*this, printing::imprtableau(lines()).statusText()); }

}  // namespace qv::draws
