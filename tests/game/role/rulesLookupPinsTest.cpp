#include "game/hud/model/incomingMarches.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/services/model/discipleStrength.h"
#include "game/world/model/marchRtUtils.h"
#include "tests/support/modelTest.h"

namespace {

using namespace logicMod;
using namespace runtime::data;
using RulesLookups = ModelTest;

// A tab's goods come grouped by item type in the order of the types' table, in the goods' own order within a type,
// and only those shown.
TEST_F(RulesLookups, AShopTabListsItsShownGoodsGroupedByTheOrderOfTheItemTypes) {
    table("TcItemType", R"([{"ItemType": 5, "ShowTabId": 2}, {"ItemType": 3, "ShowTabId": 1},
                            {"ItemType": 2, "ShowTabId": 2}])");
    table("TcShopGoods", R"([{"ItemType": 2, "ItemId": 1, "IsShow": 1}, {"ItemType": 5, "ItemId": 2, "IsShow": 1},
                             {"ItemType": 2, "ItemId": 3, "IsShow": 0}, {"ItemType": 5, "ItemId": 4, "IsShow": 1},
                             {"ItemType": 3, "ItemId": 5, "IsShow": 1}, {"ItemType": 2, "ItemId": 6, "IsShow": 1},
                             {"ItemType": 5, "ItemId": 7, "IsShow": 2}])");
    std::vector<int> ids;
    for (const auto& goods : getShopTabItemList(2)) ids.push_back(goods->ItemId);
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 1, 6}));
    EXPECT_TRUE(getShopTabItemList(4).empty());
}

// The troops run from the highest type down, those of one type in their own order.
TEST_F(RulesLookups, TroopsAreSortedFromTheHighestTypeDownKeepingTiesInOrder) {
    load(TbDisciple, R"([{"DiscipleType": 3, "Count": 1}, {"DiscipleType": 1, "Count": 2},
                         {"DiscipleType": 2, "Count": 3}, {"DiscipleType": 3, "Count": 4}])");
    std::vector<std::pair<int, std::int64_t>> order;
    for (const auto& troop : sortDisciple()) order.emplace_back(troop->DiscipleType, troop->Count);
    EXPECT_EQ(order, (std::vector<std::pair<int, std::int64_t>>{{3, 1}, {3, 4}, {2, 3}, {1, 2}}));
}

// Within an alliance a march that comes to stand guard, or stands guard already, threatens nobody.
TEST_F(RulesLookups, AGuardOnItsWayOrStandingIsNoThreatToAMember) {
    using enums::fightStatus;
    rtUtils::enemyFight::addEnemyFight(
        {.Id = "standing", .Status = fightStatus::DOING_DEFEND_FRIEND, .AllianceId = "foes", .ET = in(10)});
    rtUtils::enemyFight::addEnemyFight(
        {.Id = "coming", .Status = fightStatus::DEFEND_FRIEND, .AllianceId = "foes", .ET = in(20)});
    rtUtils::enemyFight::addEnemyFight(
        {.Id = "attack", .Status = fightStatus::MARCH, .AllianceId = "foes", .ET = in(30)});
    EXPECT_EQ(getRecentEnemyFight()->Id, "standing");
    TbAllianceMember.AllianceId = "ours";
    EXPECT_EQ(getRecentEnemyFight()->Id, "attack");
}

// A research's levels are found by their place in its list, which is as long as its highest level.
TEST_F(RulesLookups, AResearchLevelIsItsPlaceInTheList) {
    table("TcTechLevel", R"({"7": [{"UpgradeSecond": 10}, {"UpgradeSecond": 20}, {"UpgradeSecond": 30}]})");
    EXPECT_EQ(getTcTechLevel(7).size(), 3U);
    EXPECT_EQ(getTcTechLevel(7, 2)->UpgradeSecond, 20);
    EXPECT_EQ(getTcTechLevel(7, 3)->UpgradeSecond, 30);
    EXPECT_FALSE(getTcTechLevel(7, 4));
    EXPECT_FALSE(getTcTechLevel(7, 0));
    EXPECT_TRUE(getTcTechLevel(8).empty());
}

}  // namespace
