// Where a side window goes beside the window it serves, and a window kept on the screen: the
// arithmetic over frames in pixels, on a 1280 x 800 screen.
#include "platform/ui/SidePlacement.h"

#include <gtest/gtest.h>

using namespace qv::ui;

namespace {

const QRect screen(0, 0, 1280, 800);

struct BesideCase {
    const char* name;
    QRect owner;
    QSize size;
    std::vector<QRect> taken;
    int shortest;
    QRect expected;
    bool clear = true;  // false: no free place, the owner is covered
};

class PlacedBeside : public testing::TestWithParam<BesideCase> {};

TEST_P(PlacedBeside, NeverOverTheOwnerNorAnotherSideWindowWhereThereIsRoom)
{
    const BesideCase& c = GetParam();
    const QRect place = placedBeside(c.owner, c.size, c.taken, screen, c.shortest);
    EXPECT_EQ(place, c.expected);
    if (c.clear) {
        EXPECT_TRUE(screen.contains(place));
        EXPECT_FALSE(place.intersects(c.owner));
        for (const QRect& t : c.taken)
            EXPECT_FALSE(place.intersects(t));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacedBeside,
    testing::Values(
        BesideCase{"AtTheOwnersRightLevelWithItsTop", {100, 50, 400, 300}, {300, 200}, {}, 200, {500, 50, 300, 200}},
        BesideCase{"BelowTheSideWindowAlreadyThere",
                   {100, 50, 400, 300},
                   {300, 200},
                   {{500, 50, 300, 200}},
                   200,
                   {500, 250, 300, 200}},
        BesideCase{"AtItsLeftWhenTheRightHasNoRoom", {900, 50, 300, 300}, {400, 200}, {}, 200, {500, 50, 400, 200}},
        // The result window: its two lists stand at its right, the team below it.
        BesideCase{"BelowTheOwnerWhenItsSidesAreTaken",
                   {0, 160, 403, 301},
                   {353, 120},
                   {{467, 16, 310, 233}, {467, 327, 312, 255}},
                   120,
                   {0, 461, 353, 120}},
        // The entry window's two lists: the second one, below the first, made shorter.
        BesideCase{"ShorterBelowTheOtherWhereTheScreenIsShort",
                   {80, 60, 442, 393},
                   {648, 386},
                   {{528, 60, 602, 385}},
                   193,
                   {522, 445, 648, 355}},
        BesideCase{"AtTheRightKeptOnTheScreenWhenNothingIsFree",
                   {0, 0, 1280, 800},
                   {300, 200},
                   {},
                   200,
                   {980, 0, 300, 200},
                   false}),
    [](const testing::TestParamInfo<BesideCase>& info) { return info.param.name; });

TEST(KeptOnScreen, AFrameOffTheScreenComesBackWithItsTitleBarAndAFrameTooLargeShowsItsCorner)
{
    EXPECT_EQ(keptOnScreen({467, -4, 310, 233}, screen), QPoint(467, 0));
    EXPECT_EQ(keptOnScreen({-5, 460, 357, 124}, screen), QPoint(0, 460));
    EXPECT_EQ(keptOnScreen({1100, 700, 300, 200}, screen), QPoint(980, 600));
    EXPECT_EQ(keptOnScreen({200, 100, 1400, 900}, screen), QPoint(0, 0));
    EXPECT_EQ(keptOnScreen({200, 100, 300, 200}, screen), QPoint(200, 100));
}

}  // namespace
