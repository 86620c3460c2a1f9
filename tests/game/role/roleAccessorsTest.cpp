#include <gmock/gmock.h>

#include "game/common/model/celebrate.h"
#include "game/shop/model/roleRtUtils.h"
#include "tests/support/modelTest.h"

namespace {

using namespace rtUtils::role;
using runtime::data::Role;

class RoleAccessors : public ModelTest {
protected:
    void TearDown() override {
        hookWiring::wireAll();
        ModelTest::TearDown();
    }
};

// Amounts go to crystal, iron ore, wood, food and mithril in that order, to the stock and to its protected part alike;
// a shorter list leaves the rest alone.
TEST_F(RoleAccessors, AmountsAreAddedToTheResourcesAndTheirProtectedPartsInOrder) {
    const std::vector<std::int64_t> amounts{1, 2, 3, 4, 5, 6};
    resetAllResNum(amounts);
    addAllResNum(std::vector<std::int64_t>{10, 20});
    EXPECT_EQ(std::vector<std::int64_t>({Role.Gold, Role.Iron, Role.Wood, Role.Stone, Role.Food}),
              std::vector<std::int64_t>({11, 22, 3, 4, 5}));

    resetSafeResNum(amounts);
    addSafeResNum(std::vector<std::int64_t>{100, 0, 0, 100});
    resetSafeResNum(std::vector<std::int64_t>{7});
    const auto& safe = Role.SafeRes;
    EXPECT_EQ(std::vector<std::int64_t>({safe.Gold, safe.Iron, safe.Wood, safe.Stone, safe.Food}),
              std::vector<std::int64_t>({7, 2, 3, 104, 5}));
}

TEST_F(RoleAccessors, AMissingBalanceOrStaminaLeavesItAsItWas) {
    Role.GameGold = 300;
    Role.CurrentPower = 12;
    updateRoleGameGold(std::nullopt);
    updateRolePower(std::nullopt);
    EXPECT_EQ(Role.GameGold, 300);
    EXPECT_EQ(Role.CurrentPower, 12);
    updateRoleGameGold(0);
    updateRolePower(25);
    EXPECT_EQ(Role.GameGold, 0);
    EXPECT_EQ(Role.CurrentPower, 25);
}

// A rise of the VIP level is celebrated with the old and the new level; points that raise nothing are not.
TEST_F(RoleAccessors, AVipRiseIsCelebratedFromTheOldLevelToTheNew) {
    table("TcVip", R"([{"VipLv": 3, "NeedPoint": 50}, {"VipLv": 4, "NeedPoint": 70}, {"VipLv": 5, "NeedPoint": 90}])");
    std::vector<std::pair<int, int>> rises;
    celebrate::vipLevel = [&](int oldLevel, int newLevel) { rises.emplace_back(oldLevel, newLevel); };
    Role.VipLv = 2;
    addVipExp(49);
    addVipExp(100);
    EXPECT_EQ(Role.VipLv, 4);
    EXPECT_EQ(Role.VipExp, 29);
    EXPECT_EQ(rises, (std::vector<std::pair<int, int>>{{2, 4}}));

    Role.VipLv = 10;
    Role.VipExp = 0;
    addVipExp(1000);
    EXPECT_EQ(Role.VipLv, 10);
    EXPECT_EQ(Role.VipExp, 1000);
    EXPECT_EQ(rises.size(), 1U);
}

// The path's rise is celebrated a second later, from the old level to the new one; a rise onto a level without a row
// is not celebrated.
TEST_F(RoleAccessors, ATianDaoRiseIsCelebratedASecondLater) {
    table("TcTianDaoUpgrade", R"([{"Level": 0, "NeedExp": 10}, {"Level": 1, "NeedExp": 10},
                                  {"Level": 2, "NeedExp": 10}])");
    std::vector<std::string> seen;
    celebrate::pathLevel = [&](int oldLevel, int newLevel, celebrate::MartialPath path) {
        seen.push_back(std::to_string(oldLevel) + ">" + std::to_string(newLevel) +
                       (path == celebrate::MartialPath::tiandao ? " tiandao" : " wudao"));
    };
    Role.RoleLevel = 9;
    handleTianDaoExp(25);
    EXPECT_EQ(Role.TianDaoLevel, 2);
    EXPECT_EQ(Role.TianDaoExp, 5);
    engine::step(999ms);
    EXPECT_TRUE(seen.empty());
    engine::step(1ms);
    EXPECT_THAT(seen, testing::ElementsAre("0>2 tiandao"));

    handleTianDaoExp(0);
    handleTianDaoExp(-3);
    EXPECT_EQ(Role.TianDaoExp, 5);
    handleTianDaoExp(5);
    EXPECT_EQ(Role.TianDaoLevel, 3);
    engine::step(2s);
    EXPECT_EQ(seen.size(), 1U);
}

}  // namespace
