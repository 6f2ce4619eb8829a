/*
 * Helpers shared by the missing and recorded result lists. startList empties a grid down to its
 * heading row and writes the team headings. addGameRow appends a row whose RowData packs the
 * game's two team numbers, and gameOfRow unpacks them along with the round. A right press sorts
 * the game rows instead of letting the click act, and a left click goes through pickRow, then
 * showPicked, to put the row's teams and game into the result window in use.
 */
#include "ResultListGrid.h"

#include "common/Bdd.h"
#include "common/TournamentContext.h"
#include "results/EResultats.h"
#include "results/ResultTexts.h"

#include <algorithm>

namespace qv::results {

void fitListGrid(ui::Form& list, ui::FlexGrid& grid)
{
    grid.Width(std::max(grid.Width(), grid.widthForColumns()));
    // Left margin on both sides: with Left 120 and Width 3000 the window needs 3240 scale units,
    // so a ScaleWidth of 3100 grows it by 140 units, converted to twips.
    const double wanted = 2 * grid.Left() + grid.Width();
    if (wanted > list.ScaleWidth())
        list.Width(list.Width() + (wanted - list.ScaleWidth()) * list.TwipsPerUnitX());
}

void startList(ui::FlexGrid& grid, EResultats* resultWindow)
{
    const QString& typeconcours = common::currentTournament().typeconcours;
    grid.Rows(1);
    grid.Cols(4);
    if (resultWindow)
        resultWindow->Label4.Caption(teamsHeader(typeconcours));
    // Columns 2 and 3 get five blanks as their headings, left-aligned by the '<' of the format
    // string.
    const QString blanks(5, u' ');
    grid.FormatString(teamHeading(typeconcours, 1) + QStringLiteral("|") + teamHeading(typeconcours, 2)
                      + QStringLiteral("|<") + blanks + QStringLiteral("|<") + blanks);
}

TeamCells::TeamCells(std::int32_t concours, std::int16_t tour)
    : formedTeams_(common::currentTournament().nbparequipe == 1)
{
    // Only formed teams need entry numbers; the other lists print the team number itself.
    if (formedTeams_)
        entries_ = entriesOfTeams(common::bdd(), concours, tour);
}

QString TeamCells::operator()(std::int32_t team) const
{
    if (!formedTeams_)
        return QString::number(team);
    const auto found = entries_.constFind(team);
    return found == entries_.constEnd() ? QString() : QString::number(*found);
}

int addGameRow(ui::FlexGrid& grid, const StoredGame& game)
{
    const int row = grid.Rows();
    grid.Rows(row + 1);
    // Team 1 goes in the high 32 bits and team 2 in the low ones, through an unsigned cast so its
    // sign never spills upward: teams 3 and 7 give 0x0000000300000007.
    grid.RowData(row, (static_cast<std::int64_t>(game.equipe1) << 32) | static_cast<std::uint32_t>(game.equipe2));
    grid.Row(row);
    return row;
}

ShownGame gameOfRow(const ui::FlexGrid& grid, int row, std::int16_t tour)
{
    const std::int64_t data = grid.RowData(row);
    // Undoes addGameRow's packing: 0x0000000300000007 gives teams 3 and 7.
    return {tour, static_cast<std::int32_t>(data >> 32), static_cast<std::int32_t>(data & 0xFFFFFFFF)};
}

void sortOnPressedColumn(ui::FlexGrid& grid)
{
    if (grid.Rows() <= grid.FixedRows())
        return;
    const int column = grid.MouseCol() == 0 ? 0 : 1;
    // The current cell is kept and restored after the sort, because the sort reselects from the
    // first game row to the last on one column.
    const int row = grid.Row(), col = grid.Col();
    grid.Row(grid.FixedRows());
    grid.RowSel(grid.Rows() - 1);
    grid.Col(column);
    grid.ColSel(column);
    grid.Sort(ui::flexSortNumericAscending);
    grid.Row(row);  // the sort's selection goes: the right press selects nothing
    grid.Col(col);
}

bool pressLetsClickAct(ui::FlexGrid& grid, int button)
{
    if (button != ui::vbRightButton)
        return true;
    sortOnPressedColumn(grid);
    return false;
}

std::optional<PickedRow> pickRow(ui::FlexGrid& grid, std::int16_t tour)
{
    EResultats* window = resultWindowInUse();
    if (!window)
        return std::nullopt;
    if (grid.Rows() <= grid.FixedRows()) {
        window->Equipe1.Text(QString());
        window->Equipe2.Text(QString());
        window->shownGame(std::nullopt);
        return std::nullopt;
    }
    const int row = grid.RowSel();
    grid.Row(row);
    return PickedRow{window, row, gameOfRow(grid, row, tour)};
}

void showPicked(const PickedRow& picked, const ui::FlexGrid& grid, const QString& score1, const QString& score2)
{
    EResultats& window = *picked.window;
    window.Equipe1.Text(grid.TextMatrix(picked.row, 0));
    window.Equipe2.Text(grid.TextMatrix(picked.row, 1));
    window.Score1.Text(score1);
    window.Score2.Text(score2);
    window.shownGame(picked.game);
}

}  // namespace qv::results
