#include <gmock/gmock.h>

#include "core/globals.h"
#include "game/city/screens/harvestBadge.h"
#include "tests/support/displayTree.h"
#include "tests/support/modelTest.h"

namespace {

using HarvestFlight = ModelTest;

/// The icons of the resource on the shared group.
std::vector<Image> iconsOf(int resource) {
    std::vector<Image> found;
    for (const auto& image : objectsUnder<display::ImageObject>(globalGroup())) {
        if (image->frame().name == "small_res_" + std::to_string(resource)) found.push_back(image);
    }
    return found;
}

// Six icons leave 200 ms apart, each turning over every 150 ms, and reach the food's place in the strip in a second.
TEST_F(HarvestFlight, SixIconsFlyToTheStripInASecondEach) {
    const auto owner = display::newGroup();
    buildingUtil::flyHarvestIcons(owner, 6, [] { return Point{100, 500}; });
    pass(190ms);
    EXPECT_TRUE(iconsOf(4).empty());
    pass(20ms);
    auto icons = iconsOf(4);
    ASSERT_EQ(icons.size(), 1U);
    const auto first = icons[0];
    EXPECT_NEAR(first->x, 100, 2);
    EXPECT_NEAR(first->y, 500, 5);
    const double facing = first->xScale;
    pass(150ms);
    EXPECT_EQ(first->xScale, -facing);
    pass(300ms);
    EXPECT_EQ(first->xScale, -facing);  // turned twice more
    // Half way at half a second.
    pass(40ms);
    EXPECT_NEAR(first->x, (100 + 270) / 2.0, 4);
    EXPECT_NEAR(first->y, (500 + 20) / 2.0, 10);
    EXPECT_EQ(iconsOf(4).size(), 3U);
    pass(600ms);
    EXPECT_EQ(iconsOf(4).size(), 6U);
    // The first has landed and pulses in its place.
    EXPECT_TRUE(first->isRemoved());
    icons = iconsOf(4);
    const auto landed = std::ranges::find_if(icons, [](const Image& icon) { return icon->x == 270 && icon->y == 20; });
    ASSERT_NE(landed, icons.end());
    EXPECT_GT((*landed)->xScale, 1);
    pass(2000ms);
    EXPECT_TRUE(iconsOf(4).empty());
}

}  // namespace
