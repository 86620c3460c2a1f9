#include "platform/pictureRelease.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using display::HeldPicture;

constexpr std::size_t megabyte = std::size_t{1} << 20;
constexpr std::size_t page = 16 * megabyte;
constexpr Millis now = 600s;

std::vector<std::size_t> released(const std::vector<HeldPicture>& pictures) {
    auto places = display::picturesToRelease(pictures, now);
    std::ranges::sort(places);
    return places;
}

HeldPicture unused(Millis ago, std::size_t megabytes, unsigned onPage = 0, std::size_t pageMegabytes = 16) {
    return {.isInUse = false,
            .lastUsed = now - ago,
            .ownBytes = megabytes * megabyte,
            .page = onPage,
            .pageBytes = onPage ? pageMegabytes * megabyte : 0};
}

HeldPicture inUse(std::size_t megabytes, unsigned onPage = 0) {
    return {.isInUse = true,
            .lastUsed = now - 100s,
            .ownBytes = megabytes * megabyte,
            .page = onPage,
            .pageBytes = onPage ? page : 0};
}

TEST(PictureRelease, WithinTheBudgetOnlyThoseUnusedForLongGo) {
    // A picture in use stays however long ago it was drawn, and a large one in use counts nothing against the budget.
    EXPECT_EQ(released({unused(46s, 1), unused(44s, 1), inUse(400), unused(10s, 0)}), std::vector<std::size_t>{0});
    // Exactly at the budget nothing more goes.
    EXPECT_TRUE(released({unused(30s, 4), unused(20s, 4)}).empty());
}

TEST(PictureRelease, AboveTheBudgetTheLongestUnusedGoUntilItHolds) {
    // 16 MB unused against 8: the oldest 4 and the next 4 go, the two most recent stay.
    EXPECT_EQ(released({unused(5s, 4), unused(40s, 4), unused(1s, 4), unused(30s, 4), inUse(300)}),
              (std::vector<std::size_t>{1, 3}));
    // A picture larger than the budget goes, and the more recent small one then fits.
    EXPECT_EQ(released({unused(3s, 20), unused(2s, 1)}), std::vector<std::size_t>{0});
}

TEST(PictureRelease, APageCountsOnlyWhenAllOnItAreUnusedAndGoesWhole) {
    // Page 7 holds a picture in use: its unused pictures give nothing back, so they stay and the loose one does too.
    EXPECT_TRUE(released({unused(40s, 0, 7), unused(30s, 0, 7), inUse(0, 7), unused(2s, 6)}).empty());
    // Pages 7 and 8 are wholly unused: they hold 8 and 4 MB. Page 8, last used 35 s ago by the more recent of its
    // pictures, is the longest unused: it goes with both, and the budget then holds.
    EXPECT_EQ(released({unused(10s, 0, 7, 8), unused(40s, 0, 8, 4), unused(35s, 0, 8, 4), unused(1s, 0)}),
              (std::vector<std::size_t>{1, 2}));
    // The pixels kept for hit-testing are given back by the picture alone, even on a page in use.
    EXPECT_EQ(released({unused(30s, 50, 7), inUse(0, 7)}), std::vector<std::size_t>{0});
}

}  // namespace
