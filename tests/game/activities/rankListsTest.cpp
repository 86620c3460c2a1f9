#include <gtest/gtest.h>

#include "game/activities/model/rankLists.h"

namespace {

TEST(RankLists, TheOwnPlaceIsItsNumberOrTenThousandPlus) {
    const std::pair<std::optional<int>, const char*> cases[] = {
        {std::nullopt, "10000+"}, {0, "10000+"}, {1, "1"}, {88, "88"}, {-3, "10000+"}};
    for (const auto& [place, shown] : cases) EXPECT_EQ(rankLists::placeText(place), shown);
}

TEST(RankLists, MembersAreCountedOverTheirLimit) {
    EXPECT_EQ(rankLists::membersText({18, 26}), "18/26");
    EXPECT_EQ(rankLists::membersText({}), "0/0");
}

}  // namespace
