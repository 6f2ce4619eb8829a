/*
 * Grid column helpers: fixedWidth pads or cuts text to exactly width characters.
 * sortColumnUnderPointer selects every data row of the column under the mouse and sorts it by the
 * next code stored in common::ordretri.
 */
#include "tournaments/GridColumns.h"

#include "common/SortOrder.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Vb.h"

namespace qv::tournaments {

QString fixedWidth(const QString& text, int width) { return vb::Left(vb::PadRight(text, width), width); }

int sortColumnUnderPointer(ui::FlexGrid& grid, SortKind (*kindOf)(int column))
{
    const int column = grid.MouseCol();
    // -1 when there are no data rows or the pointer is off the columns; nothing is sorted.
    if (grid.Rows() <= grid.FixedRows() || column < 0)
        return -1;
    grid.Row(grid.FixedRows());
    grid.RowSel(grid.Rows() - 1);
    grid.Col(column);
    grid.ColSel(column);
    auto& ordretri = common::ordretri();
    ordretri = kindOf(column) == SortKind::Text ? common::nextTextSortCode(ordretri)
                                                : common::nextGenericSortCode(ordretri);
    grid.Sort(ordretri);
    return column;
}

}  // namespace qv::tournaments
