/*
 * Sorts a grid's data rows on the column under the pointer. It selects the rows from FixedRows to
 * the last row in that column, then calls Sort with the next code of the shared ordretri, chosen
 * by whether kindOf calls the column text or generic.
 */
#include "common/GridColumns.h"

#include "common/SortOrder.h"
#include "platform/ui/FlexGrid.h"

namespace qv::common {

int sortColumnUnderPointer(ui::FlexGrid& grid, SortKind (*kindOf)(int column))
{
    const int column = grid.MouseCol();
    if (grid.Rows() <= grid.FixedRows() || column < 0)
        return -1;
    grid.Row(grid.FixedRows());
    grid.RowSel(grid.Rows() - 1);
    grid.Col(column);
    grid.ColSel(column);
    auto& ordretri = common::ordretri();
    ordretri = kindOf(column) == SortKind::Text ? nextTextSortCode(ordretri) : nextGenericSortCode(ordretri);
    grid.Sort(ordretri);
    return column;
}

}  // namespace qv::common
