#pragma once
// What the three right-click sorted lists share: the sort of the column under the pointer.

#include <cstdint>

namespace qv::ui {
class FlexGrid;
}

namespace qv::common {

enum class SortKind {
    Generic,
    Text
};

// Sorts the data rows on the column under the pointer (scrolling included) with the next code
// of the shared order, stored in ordretri. Returns the column, or -1 when the pointer lies on
// no column or there is no data row (nothing is sorted then).
int sortColumnUnderPointer(ui::FlexGrid& grid, SortKind (*kindOf)(int column));

}  // namespace qv::common
