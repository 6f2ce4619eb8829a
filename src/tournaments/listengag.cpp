/*
 * Shows the entries of the tournament typed in the entry window's box. Form_Activate empties the
 * grid and refills it from entriesWithPlayers. Anonymous names show blank, and the role column is
 * dropped for a formed-teams draw. A right click sorts through sortColumnUnderPointer. A double
 * click hands the entry number to Ejoueurs::openEntry and keeps the scroll position in hautengag,
 * which the next activation restores. Printing first loads the listed tournament when it is not
 * the current one, then prints cells().
 */
#include "tournaments/listengag.h"

#include "tournaments/Ejoueurs.h"
#include "tournaments/ListState.h"
#include "tournaments/PlayerLists.h"

#include "common/Bdd.h"
#include "common/GridColumns.h"
#include "common/LoadTournament.h"
#include "common/Messages.h"
#include "common/TournamentContext.h"
#include "common/captions/Captions.h"
#include "common/captions/FixedWidth.h"
#include "common/helpers/AnonymousPlayer.h"
#include "common/layout/redimform.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Notice.h"
#include "platform/vb/Vb.h"
#include "printing/imprinscrits.h"

namespace qv::tournaments {

using common::fixedWidth;
using common::mes;
using common::SortKind;
using common::sortColumnUnderPointer;

namespace {

constexpr ui::Color lightGrey = ui::RGB(224, 224, 224);

// The entry number (0) and club (3) sort generically. Name and licence sort as text.
SortKind kindOf(int column) { return column == 0 || column == 3 ? SortKind::Generic : SortKind::Text; }

struct ListedTournament {
    std::int32_t number = 0;  // 0: none
    std::int16_t tirage = 0;
};

// The tournament shown in the entry window's box, read as a number (none when it is not one).
ListedTournament listedTournament()
{
    // The draw starts as the current tournament's. It is replaced by the entry window's shown draw
    // only when the box number equals that window's tournament. With box "12" and tournoi() 12,
    // tirageShown is used; with box "13" it is not. With no entry window, the number stays 0.
    ListedTournament listed{0, common::currentTournament().tirage};
    if (const auto* entries = ui::forms().find<Ejoueurs>()) {
        try {
            // Val reads the number at the start of the box text. A conversion that throws VbError
            // counts as no tournament.
            listed.number = vb::CLng(vb::Val(entries->référence.Text()));
        } catch (const vb::VbError&) {
            listed.number = 0;
        }
        if (listed.number == entries->tournoi())
            listed.tirage = entries->tirageShown();
    }
    return listed;
}

}  // namespace

listengag::listengag() : Form("listengag")
{
    designSize(9600, 5400);
    Caption(QStringLiteral("liste des inscripts"));
    BorderStyle(ui::vbSizableToolWindow);
    MinButton(false);
    MaxButton(false);
    ShowInTaskbar(false);
    ownedBy(QStringLiteral("Ejoueurs"));

    imprimer.design(8520, 60, 960, 600);
    imprimer.Caption(QStringLiteral("Imprimer"));
    imprimer.ToolTipText(QStringLiteral("Imprimer"));
    Les_équipes.design(60, 720, 9480, 4620);
    Les_équipes.FixedCols(0);

    on(imprimer.Click, &listengag::imprimer_Click);
    on(Les_équipes.Click, &listengag::Les_équipes_Click);
    on(Les_équipes.DblClick, &listengag::Les_équipes_DblClick);
    on(Les_équipes.MouseDown, &listengag::Les_équipes_MouseDown);
}

void listengag::Form_Resize() { common::redimform(*this); }

void listengag::Form_Activate()
{
    common::tradlistengag(*this);
    auto& grid = Les_équipes;
    grid.Visible(false);
    grid.Rows(1);
    // The first heading is the first 8 characters of mes(17), trimmed. The others are padded to
    // fixed widths by fixedWidth.
    grid.FormatString(QStringLiteral("<") + vb::Trim(vb::Left(mes(17), 8)) + QStringLiteral("|<")
                      + fixedWidth(mes(19), 55) + QStringLiteral("|<") + fixedWidth(mes(21), 10) + QStringLiteral("|<")
                      + fixedWidth(mes(18), 20));
    // The fifth column is added after FormatString, which defines four headings.
    grid.Cols(5);  // the role column, with an empty heading
    grid.ColAlignment(4, ui::flexAlignLeftCenter);

    const ListedTournament listed = listedTournament();
    for (const ListedEntry& entry : entriesWithPlayers(common::bdd(), listed.number)) {
        const int row = grid.Rows();
        grid.Rows(row + 1);
        const QString nom = vb::Trim(entry.nom);
        grid.TextMatrix(row, 0, QString::number(entry.numengag));
        grid.TextMatrix(row, 1, common::isAnonymousPlayerName(nom) ? QString() : nom);
        grid.TextMatrix(row, 2, vb::Trim(entry.licence));
        grid.TextMatrix(row, 3, entry.societe);
        // The role column is removed only inside this loop. A formed-teams tournament with no
        // entries therefore keeps five columns.
        if (listed.tirage != common::tirageequipes)
            grid.TextMatrix(row, 4, entry.tireur ? QStringLiteral("Tireur") : QStringLiteral("Pointeur"));
        else
            grid.Cols(4);
    }
    grid.Visible(true);
    // The saved scroll position is restored only while it still falls inside the rebuilt rows.
    if (hautengag() != 0 && hautengag() < grid.Rows())
        grid.TopRow(hautengag());
}

void listengag::Les_équipes_Click()
{
    auto& grid = Les_équipes;
    if (grid.Rows() <= 1)
        return;
    // Extends the selection over columns 1 to 3 of the clicked row, capped at the last column.
    grid.RowSel(grid.Row());
    grid.Col(1);
    grid.ColSel(std::min(3, grid.Cols() - 1));
}

void listengag::Les_équipes_MouseDown(int Button, int Shift, double X, double Y)
{
    auto& grid = Les_équipes;
    if (Button == ui::vbRightButton) {
        sortColumnUnderPointer(grid, kindOf);
        return;
    }
    // A press that is not a right click starts the selection at columns 0–1, before Click widens
    // it.
    if (grid.Rows() > 1) {
        grid.Col(0);
        grid.ColSel(1);
    }
}

void listengag::Les_équipes_DblClick()
{
    auto& grid = Les_équipes;
    // Row 0 is the heading row, so a double click there counts as no selection.
    if (grid.Rows() <= 1 || grid.MouseRow() == 0) {
        ui::MsgBox(QStringLiteral("Vous devez sélectionner un joueur"), ui::vbOKOnly,
                   QStringLiteral("Liste des engagements"));
        return;
    }
    // Loaded by the entry window itself, not through focus events crossing windows.
    ui::forms().get<Ejoueurs>().openEntry(grid.TextMatrix(grid.Row(), 0));
    // Saved so the next activation scrolls back to the same place.
    hautengag() = grid.TopRow();
}

QList<QStringList> listengag::cells() const
{
    QList<QStringList> rows;
    for (int r = 0; r < Les_équipes.Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < Les_équipes.Cols(); ++c)
            row << Les_équipes.TextMatrix(r, c);
        rows << row;
    }
    return rows;
}

void listengag::imprimer_Click()
{
    // The header describes the tournament listed.
    const ListedTournament listed = listedTournament();
    // Loaded so the printout's header describes the listed tournament. This is skipped when no
    // number was read or that tournament is already current.
    if (listed.number != 0 && listed.number != common::currentTournament().numconcours)
        common::chargeconcours(listed.number);
    // Without a status line, a notice says where the printout went.
    ui::ShowNotice(*this, printing::imprinscrits(cells()).statusText());
}

}  // namespace qv::tournaments
