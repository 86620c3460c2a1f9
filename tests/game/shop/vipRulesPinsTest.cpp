/*
 * Pins finer VIP rules: which table row supplies a value, what privilege texts and item lists
 * contain, and how points turn into levels. Most cases only read tables; the last also changes the
 * role and replaces the global celebration hook for its duration.
 */
#include <gmock/gmock.h>

#include "game/common/model/celebrate.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/shop/model/vipMod.h"
#include "tests/support/modelTest.h"

namespace {

using namespace vipMod;
using VipRules = ModelTest;
using enum enums::goodsType;

TEST_F(VipRules, ADaysPointsComeFromTheFirstRowOfTheLevelThatHasThatDay) {
    table("TcVipPoint", R"([{"VipLv": 1, "Day1": 11}, {"VipLv": 2, "Day1": 21}, {"VipLv": 1, "Day1": 99, "Day4": 14},
                            {"VipLv": 1, "Day7": 17}, {"VipLv": 9, "Day7": 97}])");
    EXPECT_EQ(getVipLoginPoint(1, 1), 11);
    // The first level 1 row has no `Day4`, so the search goes on to the third row. That row's
    // `Day1` of 99 is never used, because the first row already answers with 11.
    EXPECT_EQ(getVipLoginPoint(4, 1), 14);
    EXPECT_EQ(getVipLoginPoint(8, 1), 17);
    // No row of level 1 has `Day3`, and a neighbouring day does not stand in for it.
    EXPECT_EQ(getVipLoginPoint(3, 1), 0);
    EXPECT_EQ(getVipLoginPoint(-2, 2), 21);
    EXPECT_EQ(getVipLoginPoint(7, 9), 97);
    EXPECT_EQ(getVipLoginPoint(1, 3), 0);
}

TEST_F(VipRules, APrivilegeTheLevelDoesNotListKeepsItsStoredTexts) {
    table("TcVip", R"([{"VipLv": 0, "Store": 1}, {"VipLv": 4, "Store": 30}])");
    table("TcVipRightName", R"([{"RightKey": "Store", "RightName": "仓库", "RightDesc": "保护{num};+{num}%"},
                                {"RightKey": "Other", "RightName": "别的", "RightDesc": "{num}次"}])");
    // `Store` shows the level's own 30, not the gain of 29, and both placeholders are filled.
    EXPECT_THAT(getVipPrivilegeDesc("Store", 4), testing::FieldsAre("仓库", "保护30;+30%"));
    EXPECT_THAT(getVipPrivilegeDesc("Other", 4), testing::FieldsAre("别的", "{num}次"));
    EXPECT_THAT(getNextVipLvRightName(0, 4), testing::Contains("VipLv"));
    // Left out of the list although it grows from 1 to 30.
    EXPECT_THAT(getNextVipLvRightName(0, 4), testing::Not(testing::Contains("Store")));
}

TEST_F(VipRules, ItemListsCarryTheirGoodsTypes) {
    table("TcItemNumeric", R"([{"ItemId": 5, "Type": 102, "Name": "甲"}, {"ItemId": 6, "Type": 103, "Name": "乙"},
                               {"ItemId": 3, "Type": 102, "Name": "丙"}])");
    table("TcItemVipActive", R"([{"ItemId": 2, "ItemName": "一天"}, {"ItemId": 1, "ItemName": "七天"}])");
    const auto points = getVipExpItemList();
    // Only the rows of type 102 count, in table order and not by id: 5 before 3.
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points[0].ItemId, 5);
    EXPECT_EQ(points[1].ItemId, 3);
    EXPECT_EQ(points[0].ItemType, VALUE_ITEM);
    const auto activations = getVipActivityItemList();
    ASSERT_EQ(activations.size(), 2U);
    EXPECT_EQ(activations[0].ItemId, 2);
    EXPECT_EQ(activations[1].ItemType, VIP_ITEM);
}

TEST_F(VipRules, PointsClimbAsManyLevelsAsTheyPayFor) {
    table("TcVip", R"([{"VipLv": 0, "NeedPoint": 0}, {"VipLv": 1, "NeedPoint": 100}, {"VipLv": 2, "NeedPoint": 300},
                       {"VipLv": 3, "NeedPoint": 600}])");
    table("ConfigEnvSet", R"({"VipUpgradeAwardTime": 3600})");
    std::vector<std::pair<int, int>> rises;
    // The hook is global and the replacement refers to the local `rises`, so it has to be put back
    // before the case ends.
    const auto wired = celebrate::vipLevel;
    celebrate::vipLevel = [&](int from, int to) { rises.emplace_back(from, to); };
    role.VipExp = 10;
    // 10 + 390 = 400 pays 100 for level 1 and 300 for level 2, leaving 0. Two levels bring 2 *
    // 3600 = 7200 seconds.
    rtUtils::role::addVipExp(390);
    EXPECT_EQ(role.VipLv, 2);
    EXPECT_EQ(role.VipExp, 0);
    EXPECT_EQ(role.VipEndTime, in(7200));
    // One point short of the 600 for level 3, so the points are merely kept.
    rtUtils::role::addVipExp(599);
    EXPECT_EQ(role.VipLv, 2);
    EXPECT_EQ(role.VipExp, 599);
    celebrate::vipLevel = wired;
    // A climb of two levels is celebrated once, from first to last, and the second call adds
    // nothing.
    EXPECT_THAT(rises, testing::ElementsAre(std::pair{0, 2}));
}

}  // namespace
