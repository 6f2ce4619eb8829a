#include "printing/LabelPlace.h"

#include <gtest/gtest.h>

namespace qv::printing {
namespace {

TEST(LabelPlace, SlotsFillRowsLeftToRightOnASheetOfSevenByTwo)
{
    // 203 x 290 mm printable: labels 101 x 41 mm, a ninth of the height is 4 mm
    const struct {
        int slot;
        int x0;
        int y0;
    } cases[] = {{1, 5, 4}, {2, 106, 4}, {4, 106, 45}, {13, 5, 250}, {14, 106, 250}};
    for (const auto& c : cases) {
        const LabelPlace place = labelPlace(c.slot, 7, 2, 203, 290);
        EXPECT_EQ(place.x0, c.x0) << c.slot;
        EXPECT_EQ(place.y0, c.y0) << c.slot;
        EXPECT_EQ(place.width, 101);
        EXPECT_EQ(place.right, place.x0 - 5 + 101) << c.slot;
        EXPECT_EQ(place.step, 4);
    }
}

}  // namespace
}  // namespace qv::printing
