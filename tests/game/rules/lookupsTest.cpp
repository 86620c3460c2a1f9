/*
 * Checks the small lookups the rules are built on: the server clock, level rows, items, guard
 * tiers, the next queue entry to finish, bookmarks, marches, resource order and distance. Tests
 * load tables or runtime records and then query them, and the data is arranged so that a wrong
 * choice would give a visibly different answer. Missing rows and ids are expected to give an empty
 * result.
 */
#include <fmt/format.h>

#include <cmath>

#include "game/rules/resourceOrder.h"
#include "game/rules/roleGains.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/world/model/marchArithmetic.h"
#include "game/world/model/marchRtUtils.h"
#include "tests/support/modelTest.h"

namespace {

using namespace logicMod;
using namespace runtime::data;
using Lookups = ModelTest;

// The counter holds milliseconds, and a started second does not count: 999 adds nothing and 61500
// adds 61.
TEST_F(Lookups, TheClockCountsOnlyWholeSecondsSinceTheLastSynchronisation) {
    const auto synchronised = common::dateToSec(runtime::SysTime);
    for (const auto& [millis, seconds] : {std::pair{999, 0}, {1000, 1}, {61500, 61}}) {
        runtime::afterLoginSecond = millis;
        EXPECT_EQ(getNowServerTime(), synchronised + seconds) << millis;
    }
}

// The lord's and the reputation rows start at level 1, but the track's rows start at level 0, so
// the same position means different levels in them.
TEST_F(Lookups, LevelRowsAreFoundWithinTheirTables) {
    table("TcRoleUpgrade", R"([{"Level": 1, "NeedExp": 10}, {"Level": 2, "NeedExp": 20}])");
    table("TcWudaoUpgrade", R"([{"Level": 0, "Leadership": 4}, {"Level": 1, "Leadership": 9}])");
    table("TcReputationUpgrade", R"([{"Level": 1, "NeedRep": 5}, {"Level": 2, "NeedRep": 8}])");
    EXPECT_FALSE(getRoleUpgradeCfg(0));
    EXPECT_EQ(getRoleUpgradeCfg(2)->NeedExp, 20);
    EXPECT_FALSE(getRoleUpgradeCfg(3));
    EXPECT_EQ(getRoleWudaoCfg(0)->Leadership, 4);
    EXPECT_EQ(getReputationCfg(2)->NeedRep, 8);

    // Reputation climbs as experience does: only past what the next level needs.
    role.ReputationLevel = 1;
    // Going to level 2 needs 8, and exactly 8 is not enough. One more makes 9, which raises the
    // level and leaves 9 - 8 = 1.
    handleRoleGainReputation(8);
    EXPECT_EQ(role.ReputationLevel, 1);
    handleRoleGainReputation(1);
    EXPECT_EQ(role.ReputationLevel, 2);
    EXPECT_EQ(role.CurrentReputation, 1);
    // No row follows level 2, so the gain piles up to 51 without a new level; the negative gain
    // after it changes nothing.
    handleRoleGainReputation(50);
    EXPECT_EQ(role.ReputationLevel, 2);
    EXPECT_EQ(role.CurrentReputation, 51);
    handleRoleGainReputation(-5);
    EXPECT_EQ(role.CurrentReputation, 51);
}

// Both buff tables use id 1, so only the kind tells the rows apart, and the plain call reads the
// resource table. The price of spying is found by counting rows from 1, which leaves 0 and 3
// without one.
TEST_F(Lookups, ItemsAreFoundOnlyInTheTableOfTheirKind) {
    table("TcItemResBuff", R"([{"ItemId": 1, "ItemName": "res"}])");
    table("TcItemFightBuff", R"([{"ItemId": 1, "ItemName": "fight"}])");
    table("TcItemAccelerate", R"([{"ItemId": 7, "ReduceSecond": 60}])");
    table("TcSpyCost", R"([{"Cost": 120}, {"Cost": 180}])");
    EXPECT_EQ(getItemBuffCfg(1)->ItemName, "res");
    EXPECT_EQ(getItemBuffCfg(1, BuffItemKind::fight)->ItemName, "fight");
    EXPECT_TRUE(getSpeedItmeCfg(enums::goodsType::SPEED_ITEM, 7));
    EXPECT_FALSE(getSpeedItmeCfg(enums::goodsType::VALUE_ITEM, 7));
    EXPECT_EQ(getSpyCostGold(2), 180);
    EXPECT_FALSE(getSpyCostGold(3));
    EXPECT_FALSE(getSpyCostGold(0));
}

// Rows of tier 0 alone still give a highest tier of 1. The guards of tier 3 come out as 4 and then
// 5, although a row of another tier stands between them.
TEST_F(Lookups, TiersAreListedInTableOrderAndTheHighestIsAtLeastOne) {
    table("TcDisciple", R"([{"DiscipleType": 1, "AbilityLevel": 0}, {"DiscipleType": 2, "AbilityLevel": 0}])");
    EXPECT_EQ(getDiscipleMaxAbilityLevel(), 1);
    EXPECT_TRUE(getAbilityLevelDisciple(3).empty());
    table("TcDisciple", R"([{"DiscipleType": 4, "AbilityLevel": 3}, {"DiscipleType": 1, "AbilityLevel": 1},
                            {"DiscipleType": 5, "AbilityLevel": 3}])");
    EXPECT_EQ(getDiscipleMaxAbilityLevel(), 3);
    const auto tier = getAbilityLevelDisciple(3);
    ASSERT_EQ(tier.size(), 2U);
    EXPECT_EQ(tier[0]->DiscipleType, 4);
    EXPECT_EQ(tier[1]->DiscipleType, 5);
}

// Research 1 would end first but is not being upgraded, so it is passed over; 2 and 3 end together
// and the earlier record wins.
TEST_F(Lookups, TheFirstToFinishKeepsItsPlaceOnATie) {
    load(TbTechLevel, fmt::format(R"([{{"TechId": 1, "IsDoingUpgrade": 0, "UpgradeEndTime": "{}"}},
        {{"TechId": 2, "IsDoingUpgrade": 1, "UpgradeEndTime": "{}"}},
        {{"TechId": 3, "IsDoingUpgrade": 1, "UpgradeEndTime": "{}"}}])",
                                  in(10), in(60), in(60)));
    EXPECT_EQ(getRecentTech()->TechId, 2);

    // Entry a comes first in the list but ends last, so the end time decides before the order
    // does. Only queue 113 has entries, and a queue that is absent reads as empty.
    load(TbDiscipleProduceQueue, fmt::format(R"({{"113": [{{"Id": "a", "EndTime": "{}"}},
        {{"Id": "b", "EndTime": "{}"}}, {{"Id": "c", "EndTime": "{}"}}]}})",
                                             in(90), in(30), in(30)));
    EXPECT_EQ(getRecentDisciple(113)->Id, "b");
    EXPECT_TRUE(getDiscipleProduceQueue(114).empty());
    EXPECT_FALSE(getRecentDisciple(114));

    // The fight that ends soonest has another status and is left out, which leaves the two tied
    // ones on their way to defend.
    load(TbFriendFight, fmt::format(R"([{{"Id": "home", "Status": 1, "ET": "{}"}},
        {{"Id": "late", "Status": {}, "ET": "{}"}}, {{"Id": "tied", "Status": {}, "ET": "{}"}}])",
                                    in(5), static_cast<int>(enums::fightStatus::GO_DEFEND), in(40),
                                    static_cast<int>(enums::fightStatus::GO_DEFEND), in(40)));
    EXPECT_EQ(getRecentFriendFight()->Id, "late");
}

// With no setting the limit is 30: 29 bookmarks leave room and the next one fills it. A bookmark
// matches on X and Y in that order, so swapped coordinates are not found.
TEST_F(Lookups, BookmarksStopAtTheLimitAndCarryThreeMarks) {
    table("ConfigEnvSet", "{}");
    for (int i = 0; i < 29; ++i) TbFavorite.push_back(makeRow(Favorite{.X = i, .Y = 1}));
    EXPECT_FALSE(isCollectNumMax());
    TbFavorite.push_back(makeRow(Favorite{.X = 100, .Y = 1}));
    EXPECT_TRUE(isCollectNumMax());
    EXPECT_TRUE(isHadCollect(100, 1));
    EXPECT_FALSE(isHadCollect(1, 100));

    // Each of the three lowest bits is one mark, the lowest first: 5 is 1 + 4 and sets the first
    // and third. A mask of 8 lies beyond the three bits and gives no marks at all.
    const struct {
        int mask;
        std::optional<std::array<bool, 3>> marks;
    } cases[] = {{0, {{false, false, false}}}, {5, {{true, false, true}}}, {7, {{true, true, true}}}, {8, {}}};
    for (const auto& [mask, marks] : cases) EXPECT_EQ(analyzeSignType(mask), marks) << mask;
}

// A march without the IsUseQueue field counts as using a queue, so a and c make two and only the
// explicit 0 is left out.
TEST_F(Lookups, MarchesAreCountedByTheirQueue) {
    load(TbFightRecord, R"([{"Id": "a"}, {"Id": "b", "IsUseQueue": 0}, {"Id": "c", "IsUseQueue": 1}])");
    EXPECT_EQ(rtUtils::fightRecord::getFightRecordByUseQueue(false).size(), 1U);
    EXPECT_EQ(rtUtils::fightRecord::getFightRecordByUseQueue(true).size(), 2U);
    EXPECT_EQ(rtUtils::fightRecord::getFightRecordNum(), 3);
}

// The callback gets the resource type and its place, counted from 1. The first order begins with
// type 1 and puts 2 after 4; the other drops type 1 and ends with type 6.
TEST_F(Lookups, ResourcesAreLaidOutInTheirTwoOrders) {
    std::vector<std::pair<int, int>> shown;
    resourceSort([&](int type, int position) { shown.emplace_back(type, position); });
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 1}, {3, 2}, {4, 3}, {2, 4}, {5, 5}}));
    shown.clear();
    newResourceSort([&](int type, int position) { shown.emplace_back(type, position); });
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{3, 1}, {4, 2}, {2, 3}, {5, 4}, {6, 5}}));
}

// Steps of 3 and 4 make exactly 5, and a diagonal step keeps its fraction, so any rounding is left
// to the caller.
TEST_F(Lookups, TheDistanceIsStraightAndUnrounded) {
    EXPECT_DOUBLE_EQ(euclideanDistance(1, 1, 4, 5), 5);
    EXPECT_DOUBLE_EQ(euclideanDistance(2, 2, 3, 3), std::sqrt(2.0));
}

}  // namespace
