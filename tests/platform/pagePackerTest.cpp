#include <gtest/gtest.h>

#include "platform/pagePacker.h"

namespace {

using display::PagePacker;
using display::PageSlot;

/// Two slots with their borders share no texel.
bool areApart(const PageSlot& one, const PageSlot& other, int border) {
    return one.x + one.width + border <= other.x - border || other.x + other.width + border <= one.x - border ||
           one.y + one.height + border <= other.y - border || other.y + other.height + border <= one.y - border;
}

TEST(PagePacker, PlacesPicturesSideBySideInShelvesWithTheirBorders) {
    PagePacker page(100, 2);
    // 30 wide with the borders: three to a shelf of 40 high (36 rounded up to 8s).
    struct Case {
        int width, height;
        PageSlot expected;
    };
    const Case cases[] = {
        {26, 32, {2, 2, 26, 32}},   // the first shelf
        {26, 30, {32, 2, 26, 30}},  // lower pictures share it
        {26, 32, {62, 2, 26, 32}},  //
        {26, 32, {2, 42, 26, 32}},  // the first is full: a second below
        {10, 10, {2, 82, 10, 10}},  // too low for the shelves above, it opens a third
        {60, 40, {}},               // no room below, nor at the right of a shelf
        {97, 10, {}},               // wider than the page with its borders
        {0, 10, {}},                // nothing to place
    };
    std::vector<PageSlot> placed;
    for (const auto& [width, height, expected] : cases) {
        const auto slot = page.place(width, height);
        if (expected.width == 0) {
            EXPECT_FALSE(slot) << width << "x" << height;
            continue;
        }
        ASSERT_TRUE(slot) << width << "x" << height;
        EXPECT_EQ(*slot, expected) << width << "x" << height;
        placed.push_back(*slot);
    }
    for (std::size_t one = 0; one < placed.size(); ++one) {
        const auto& slot = placed[one];
        EXPECT_TRUE(slot.x >= 2 && slot.y >= 2 && slot.x + slot.width + 2 <= 100 && slot.y + slot.height + 2 <= 100);
        for (std::size_t other = one + 1; other < placed.size(); ++other) {
            EXPECT_TRUE(areApart(slot, placed[other], 2)) << one << " and " << other;
        }
    }
}

TEST(PagePacker, AFullPageRefusesAndRoomThatIsFreedServesAgain) {
    PagePacker page(64, 1);
    std::vector<PageSlot> slots;
    while (const auto slot = page.place(14, 14)) slots.push_back(*slot);
    ASSERT_EQ(slots.size(), 16u);
    EXPECT_FALSE(page.place(1, 1));

    // A gap in the middle of a shelf takes a picture as wide, but not a wider one.
    const PageSlot gap = slots[5];
    page.release(gap);
    EXPECT_FALSE(page.place(15, 14));
    slots[5] = page.place(12, 10).value();
    EXPECT_EQ(slots[5], (PageSlot{gap.x, gap.y, 12, 10}));

    // Opening and closing the same screen many times needs no more room than once.
    for (int round = 0; round < 100; ++round) {
        page.release(slots[9]);
        page.release(slots[10]);
        slots[9] = page.place(14, 14).value();
        slots[10] = page.place(14, 14).value();
    }
    EXPECT_FALSE(page.place(1, 1));

    for (std::size_t index = 1; index < slots.size(); ++index) page.release(slots[index]);
    EXPECT_FALSE(page.isEmpty());
    page.release(slots[0]);
    EXPECT_TRUE(page.isEmpty());
    // Emptied, the page takes a picture as high as itself.
    EXPECT_TRUE(page.place(62, 62));
}

}  // namespace
