/*
 * Checks the VIP rules as functions of the role and of small config tables: the end of the active
 * time, the login points and the privilege texts. Each case writes its own tables first, since the
 * functions read them when called.
 */
#include "game/shop/model/vipMod.h"

#include <gmock/gmock.h>

#include "tests/support/modelTest.h"

namespace {

using namespace vipMod;
using Vip = ModelTest;

TEST_F(Vip, AnExtensionCountsFromTheEndOrFromNow) {
    table("ConfigEnvSet", R"({"VipUpgradeAwardTime": 100})");
    // Rising from level 3 to 5 grants 2 * 100 seconds. They count from now if the end is missing,
    // past or exactly now, and from the end if it still lies ahead: 1 + 200 = 201.
    const struct {
        std::string end;
        bool isActive;
        int extendedTo;
    } cases[] = {
        {"", false, 200}, {"None", false, 200}, {in(-50), false, 200}, {in(0), false, 200}, {in(1), true, 201}};
    for (const auto& [end, isActive, extendedTo] : cases) {
        role.VipEndTime = end;
        EXPECT_EQ(checkVipIsActivate(), isActive) << end;
        setUpgradeVipEndTime(3, 5);
        EXPECT_EQ(role.VipEndTime, in(extendedTo)) << end;
    }
}

TEST_F(Vip, LoginPointsClampTheDay) {
    table("TcVipPoint", R"([{"VipLv": 2, "Day1": 10, "Day3": 30, "Day7": 70}, {"VipLv": 10, "Day1": 5}])");
    EXPECT_EQ(getVipLoginPoint(0, 2), 10);
    EXPECT_EQ(getVipLoginPoint(3, 2), 30);
    EXPECT_EQ(getVipLoginPoint(12, 2), 70);
    // Level 10 gets nothing although its row holds 5 for that day.
    EXPECT_EQ(getVipLoginPoint(1, 10), 0);
}

TEST_F(Vip, PrivilegesAreMeasuredAgainstLevelZero) {
    table("TcVip", R"([{"VipLv": 0, "OutArmyNum": 5, "Free": 5, "Speed": 0, "Same": 3},
                       {"VipLv": 10, "OutArmyNum": 7, "Free": 7, "Speed": 2.5, "Same": 3}])");
    table("TcVipRightName", R"([{"RightKey": "Free", "RightName": "old"},
        {"RightKey": "Free", "RightName": "免费", "RightDesc": "免费;{num}分"},
        {"RightKey": "OutArmyNum", "RightName": "队列", "RightDesc": "队列;+{num}"},
        {"RightKey": "Same", "RightName": "不变", "RightDesc": "{num}"}])");
    // Level 11 reads the row of level 10, and the later of the two `Free` rows supplies the texts.
    // `Free` shows its full 7, whereas `OutArmyNum` below shows the gain over level 0, 7 - 5 = 2.
    EXPECT_THAT(getVipPrivilegeDesc("Free", 11), testing::FieldsAre("免费", "免费;7分"));
    EXPECT_EQ(getVipPrivilegeDesc("OutArmyNum", 10).description, "队列;+2");
    EXPECT_FALSE(getVipPrivilegeDesc("Same", 10).isShown());
    // Level 0's `VipLv` is 0 and the next one's more, so it is listed too, and has nothing to show.
    EXPECT_THAT(getNextVipLvRightName(0, 10), testing::UnorderedElementsAre("OutArmyNum", "Speed", "VipLv"));
    EXPECT_FALSE(getVipPrivilegeDesc("VipLv", 10).isShown());
    EXPECT_THAT(getNextVipLvRightName(10, 11), testing::IsEmpty());
}

}  // namespace
