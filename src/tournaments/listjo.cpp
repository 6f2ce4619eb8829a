/*
 * Lists the known players who are not entered in the listed tournament. Form_Activate rebuilds the
 * grid at every activation, drops anonymous names, and stores each player's codeJ in RowData. A
 * double click copies a row into the entry window's first player boxes. A right click sorts, and
 * the search box is offered only while names are ascending. Shift+left clicks set the anchors
 * debsel and finsel, painted cyan. Command1 deletes that range one confirmed player at a time,
 * with suppencours blocking rebuilds until it ends. It then rebuilds this list, the entry window
 * and an open entry list.
 */
#include "tournaments/listjo.h"

#include "tournaments/Ejoueurs.h"
#include "tournaments/ListState.h"
#include "tournaments/PlayerLists.h"
#include "tournaments/listengag.h"

#include "common/Bdd.h"
#include "common/GridColumns.h"
#include "common/Messages.h"
#include "common/SortOrder.h"
#include "common/TournamentContext.h"
#include "common/captions/Captions.h"
#include "common/captions/FixedWidth.h"
#include "common/helpers/AnonymousPlayer.h"
#include "common/helpers/ZeroPadding.h"
#include "common/layout/redimform.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/GridSort.h"
#include "platform/vb/Vb.h"

#include <algorithm>
#include <vector>

namespace qv::tournaments {

using common::bdd;
using common::fixedWidth;
using common::mes;
using common::SortKind;
using common::sortColumnUnderPointer;

namespace {

const QString listTitle = QStringLiteral("Liste des joueurs et des équipes");
const QString crlf = QStringLiteral("\r\n");
constexpr ui::Color white = ui::RGB(255, 255, 255);
constexpr ui::Color cyan = ui::RGB(0, 255, 255);
constexpr ui::Color red = ui::RGB(255, 0, 0);

// Only the club column (2) sorts as text. Name, licence and role sort generically.
SortKind kindOf(int column) { return column == 2 ? SortKind::Text : SortKind::Generic; }

struct ListedTournament {
    std::int32_t number = 0;
    std::int16_t tirage = 0;
};

// The tournament of the entry window when it is open, else the current one.
ListedTournament listedTournament()
{
    // An open entry window with tournament 0 falls through to the current tournament, as does a
    // closed one.
    if (const auto* entries = ui::forms().find<Ejoueurs>(); entries && entries->tournoi() != 0)
        return {entries->tournoi(), entries->tirageShown()};
    const auto& context = common::currentTournament();
    return {context.numconcours, context.tirage};
}

}  // namespace

listjo::listjo() : Form("listjo")
{
    designSize(9000, 5400);
    Caption(QStringLiteral("liste des joueurs et des équipes"));
    BorderStyle(ui::vbSizableToolWindow);
    MinButton(false);
    MaxButton(false);
    ShowInTaskbar(false);
    ownedBy(QStringLiteral("Ejoueurs"));

    Labrech.design(60, 150, 1800, 285);
    Labrech.Caption(QStringLiteral("Recherche sur nom"));
    recherche.design(1920, 120, 3000, 315);
    Command1.design(7980, 60, 960, 600);
    Command1.Caption(QStringLiteral("Supprimer"));
    Command1.ToolTipText(QStringLiteral("Suppression"));
    Command1.BackColor(ui::RGB(255, 192, 192));
    Les_équipes.design(60, 720, 8880, 4620);
    Les_équipes.FixedCols(0);

    on(Les_équipes.Click, &listjo::Les_équipes_Click);
    on(Les_équipes.DblClick, &listjo::Les_équipes_DblClick);
    on(Les_équipes.MouseDown, &listjo::Les_équipes_MouseDown);
    on(Les_équipes.MouseUp, &listjo::Les_équipes_MouseUp);
    on(recherche.Change, &listjo::recherche_Change);
    on(recherche.LostFocus, &listjo::recherche_LostFocus);
    on(Command1.Click, &listjo::Command1_Click);
}

void listjo::Form_Resize() { common::redimform(*this); }

// Clears the deletion flag so that a reopened window rebuilds on activation.
void listjo::Form_Unload(int& Cancel) { suppencours = 0; }

void listjo::Form_Activate()
{
    // A deletion works on the rows as they are: it rebuilds the list itself at its end.
    if (suppencours == -1)
        return;
    common::tradlistjo(*this);
    // The anchors refer to rows that the rebuild replaces, so they are cleared.
    debsel = 0;
    finsel = 0;
    auto& grid = Les_équipes;
    grid.Visible(false);
    grid.Rows(1);
    grid.FormatString(QStringLiteral("<") + fixedWidth(mes(19), 55) + QStringLiteral("|<") + fixedWidth(mes(21), 10)
                      + QStringLiteral("|<") + fixedWidth(mes(18), 25));
    grid.Cols(4);  // the role column, with an empty heading
    grid.ColAlignment(3, ui::flexAlignLeftCenter);

    const ListedTournament listed = listedTournament();
    std::vector<KnownPlayer> players = playersNotEnteredIn(bdd(), listed.number);
    std::erase_if(players, [](const KnownPlayer& player) { return common::isAnonymousPlayerName(player.nom); });
    // Every row at once: a list of thousands grown a row at a time spends its time growing.
    grid.Rows(1 + static_cast<int>(players.size()));
    // Three columns only when the draw is formed teams and there is at least one player. An empty
    // list keeps four.
    if (!players.empty() && listed.tirage == common::tirageequipes)
        grid.Cols(3);
    for (int row = 1; row < grid.Rows(); ++row) {
        // Grid rows start at 1 and players at index 0, so row 1 shows players[0].
        const KnownPlayer& player = players[static_cast<std::size_t>(row - 1)];
        grid.TextMatrix(row, 0, player.nom);
        grid.TextMatrix(row, 1, player.licence);
        grid.TextMatrix(row, 2, player.societe);
        // Deletions go by the player's own number, never by his texts found again.
        grid.RowData(row, player.codeJ);
        if (listed.tirage != common::tirageequipes)
            grid.TextMatrix(row, 3, player.tireur ? QStringLiteral("Tireur") : QStringLiteral("Pointeur"));
    }
    grid.Visible(true);
    if (hautjoueurs() != 0 && hautjoueurs() < grid.Rows())
        grid.TopRow(hautjoueurs());
}

void listjo::Les_équipes_Click()
{
    auto& grid = Les_équipes;
    if (grid.Rows() <= 1) {
        ui::MsgBox(QStringLiteral("Vous devez sélectionner un joueur"), ui::vbOKOnly, listTitle);
        return;
    }
    grid.RowSel(grid.Row());
    grid.Col(0);
    grid.ColSel(grid.Cols() - 1);
}

void listjo::Les_équipes_DblClick()
{
    auto& grid = Les_équipes;
    if (grid.Rows() <= 1 || grid.MouseRow() == 0)
        return;
    const int row = grid.Row();
    auto& entries = ui::forms().get<Ejoueurs>();
    // Copies name, licence and club into the first player of the entry window, marking the name
    // box grey.
    entries.NomJ(0).Text(grid.TextMatrix(row, 0));
    hautjoueurs() = grid.TopRow();
    entries.NomJ(0).BackColor(ui::RGB(224, 224, 224));
    entries.LicenceJ(0).Text(grid.TextMatrix(row, 1));
    entries.Société.Text(grid.TextMatrix(row, 2));
    // The role is read back from column 3: "Tireur" selects Option1(0) and anything else
    // Option1(1). This is skipped for formed teams, whose grid has no column 3.
    if (listedTournament().tirage != common::tirageequipes)
        entries.Option1(grid.TextMatrix(row, 3) == QStringLiteral("Tireur") ? 0 : 1).Value(true);
}

void listjo::Les_équipes_MouseDown(int Button, int Shift, double X, double Y)
{
    if (Button != ui::vbRightButton)
        return;
    // A negative column means no sort took place, so the search box is left as it was.
    const int column = sortColumnUnderPointer(Les_équipes, kindOf);
    if (column < 0)
        return;
    // The search box is offered only while the names are in ascending order; it is updated
    // after the sort, since emptying it runs its Change handler.
    const bool namesAscending = column == 0 && common::ordretri() == common::sortGenericAscending;
    Labrech.Visible(namesAscending);
    recherche.Visible(namesAscending);
    if (!namesAscending)
        recherche.Text(QString());
}

void listjo::Les_équipes_MouseUp(int Button, int Shift, double X, double Y)
{
    // Only Shift alone with the left button extends a range. Any other release, including
    // Ctrl+Shift, clears both anchors.
    if (Button != ui::vbLeftButton || Shift != ui::vbShiftMask) {
        debsel = 0;
        finsel = 0;
        return;
    }
    const int clicked = Les_équipes.MouseRow();
    if (clicked < 1)
        return;
    // With debsel 7, a Shift-click on row 3 sets finsel 3 and paints rows 3 to 7 cyan. A further
    // Shift-click moves only finsel.
    if (debsel == 0) {
        debsel = clicked;
        paintRange(debsel, debsel);
    } else {
        finsel = clicked;
        paintRange(std::min(debsel, finsel), std::max(debsel, finsel));
    }
    Refresh();
}

// CellBackColor colours the current cell, so this moves the current cell along the row and leaves
// it on the last column.
void listjo::paintRow(int row, ui::Color color)
{
    auto& grid = Les_équipes;
    grid.Row(row);
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.Col(c);
        grid.CellBackColor(color);
    }
}

// Cyan from first to last, every other player row white; the current cell stays where it was.
void listjo::paintRange(int first, int last)
{
    auto& grid = Les_équipes;
    // Saved because paintRow moves the current cell.
    const int row = grid.Row(), col = grid.Col();
    // Rows outside first..last become white, so paintRange(0, -1) whites every row.
    for (int r = 1; r < grid.Rows(); ++r)
        paintRow(r, r >= first && r <= last ? cyan : white);
    grid.Row(row);
    grid.Col(col);
}

void listjo::paintNameCell(int row, ui::Color back, ui::Color fore)
{
    auto& grid = Les_équipes;
    grid.Row(row);
    grid.Col(0);
    grid.CellBackColor(back);
    grid.CellForeColor(fore);
}

void listjo::recherche_Change()
{
    auto& grid = Les_équipes;
    if (grid.Rows() <= 1)
        return;
    // The previous highlight sits on the current row's name cell, so that cell is restored before
    // a new search.
    paintNameCell(grid.Row(), ui::vbWindowBackground, ui::vbWindowText);
    const QString typed = recherche.Text();
    if (vb::Trim(typed).isEmpty())
        return;
    // Compared as the names are sorted while the box is offered (ascending, in French order,
    // letter case aside), so that the first name not below the text is found.
    for (int i = 1; i < grid.Rows(); ++i) {
        // Compares the leading characters of each name, as many as were typed, with the text. For
        // "DU", a name "DUBOIS" gives "DU", which is not below "DU", so its row is chosen. If no
        // row matches, nothing scrolls and exrow keeps its old row.
        if (ui::compareForSort(vb::Left(grid.TextMatrix(i, 0), static_cast<int>(typed.size())), typed,
                               common::sortGenericAscending)
            >= 0) {
            grid.TopRow(i);
            exrow = i;
            paintNameCell(i, ui::vbHighlight, ui::vbHighlightText);
            // Extends the selection from the highlighted cell to the last column.
            grid.ColSel(grid.Cols() - 1);
            return;
        }
    }
}

void listjo::recherche_LostFocus()
{
    auto& grid = Les_équipes;
    // The list may have become shorter since the search.
    const int highlighted = std::min(exrow, grid.Rows() - 1);
    if (highlighted < 1)
        return;
    const int current = grid.Row();
    paintNameCell(highlighted, ui::vbWindowBackground, ui::vbWindowText);
    grid.Refresh();
    ui::DoEvents();
    // Puts back the row that paintNameCell moved away from.
    grid.Row(current);
}

void listjo::Command1_Click()
{
    exrow = 1;
    if (debsel == 0 && finsel == 0) {
        ui::MsgBox(QStringLiteral("Pour supprimer un ou plusieurs joueurs, ") + crlf
                       + QStringLiteral("vous devez le ou les sélectionner") + crlf
                       + QStringLiteral("Touche Maj. enfoncée + bouton gauche de la souris"),
                   ui::vbOKOnly, listTitle);
        return;
    }
    // An anchor not set counts as row 1.
    const int a = debsel != 0 ? debsel : 1;
    const int b = finsel != 0 ? finsel : 1;
    deleteRange(std::min(a, b), std::max(a, b));
}

void listjo::deleteRange(int first, int last)
{
    auto& grid = Les_équipes;
    // The list is not rebuilt while the deletion runs, whichever way it ends.
    suppencours = -1;
    struct Running {
        std::int16_t& flag;
        ~Running() { flag = 0; }
    } running{suppencours};

    // A single-row range skips this confirmation and goes straight to the per-player questions.
    if (first != last
        && ui::MsgBox(QStringLiteral("Vous allez supprimer les joueurs de ") + crlf + grid.TextMatrix(first, 0) + crlf
                          + QStringLiteral(" à ") + crlf + grid.TextMatrix(last, 0),
                      ui::vbYesNo, QStringLiteral("Suppression des joueurs et des équipes"))
               != ui::vbYes) {
        debsel = 0;
        finsel = 0;
        // A declined range clears the anchors and whites every row.
        paintRange(0, -1);
        grid.Row(first);
        return;
    }

    for (int k = first; k <= last; ++k) {
        // The row's name cell turns white before its question. This also moves the current cell to
        // row k, which the "Supprimé" text below relies on.
        paintNameCell(k, white, ui::vbWindowText);
        // The player is found by the codeJ stored at rebuild, so sorting or duplicate names cannot
        // change who is deleted. A number with no player row is skipped.
        const auto codeJ = static_cast<std::int32_t>(grid.RowData(k));
        const auto player = knownPlayer(bdd(), codeJ);
        if (!player)
            continue;
        if (ui::MsgBox(QStringLiteral("Vous allez supprimer de la liste des joueurs") + crlf + crlf + player->nom
                           + QStringLiteral(" ") + player->prenom + crlf + QStringLiteral("licence : ")
                           + player->licence + crlf + QStringLiteral("Société : ") + player->societe,
                       ui::vbYesNo + ui::vbQuestion, QStringLiteral("Attention"))
            != ui::vbYes)
            continue;
        QString tournaments;
        for (const std::int32_t concours : tournamentsOfPlayer(bdd(), codeJ))
            tournaments += common::cadrezero(concours, 6) + QStringLiteral(", ");
        // Asked only when the player is entered somewhere. Declining keeps this player and moves
        // on to the next row.
        if (!tournaments.isEmpty()
            && ui::MsgBox(QStringLiteral("ce joueur est engagé dans le(s) concours n° ") + tournaments + crlf
                              + QStringLiteral("Vous allez également supprimer son engagement "),
                          ui::vbYesNo + ui::vbQuestion, QStringLiteral("Attention"))
                   != ui::vbYes) {
            ui::MsgBox(QStringLiteral("Suppression annulée"), ui::vbOKOnly + ui::vbInformation,
                       QStringLiteral("Gestion des joueurs"));
            continue;
        }
        deletePlayerWithEntries(bdd(), codeJ);
        // The deleted row stays in the grid, red and marked, until the rebuild below replaces it.
        // Later rows keep their own RowData.
        paintRow(k, red);
        grid.Col(0);
        grid.Text(QStringLiteral("***Supprimé***"));
        grid.CellFontItalic(true);
    }

    debsel = 0;
    finsel = 0;
    // Cleared here, not left to the guard at scope end, because Form_Activate below returns at
    // once while the flag is -1.
    suppencours = 0;
    ui::MsgBox(QStringLiteral("Suppression terminée"), ui::vbOKOnly, listTitle);

    // Rebuilds this list first, then the entry window with activjoueurs at 0, then the entry list
    // if it is visible. The entry window is redrawn last.
    Form_Activate();
    auto* entries = ui::forms().find<Ejoueurs>();
    if (entries) {
        entries->activjoueurs = 0;
        entries->Form_Activate();
    }
    if (auto* list = ui::forms().find<listengag>(); list && list->Visible())
        list->Form_Activate();
    if (entries)
        entries->Refresh();
}

}  // namespace qv::tournaments
