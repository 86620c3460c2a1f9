/*
 * Checks the figures behind the map's menus: prices, times, ranges, limits and drops, worked out
 * from config tables and the player's rows. Tests write what they need with table() and load(), or
 * set the records directly, and then call the model functions without opening a menu. The fixture
 * puts the role at (100, 100), the point that distances are measured from.
 */
#include "core/tables/getSettingMod.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/buildingRecords.h"
#include "game/world/model/construction.h"
#include "game/world/model/exploration.h"
#include "game/world/model/gathering.h"
#include "game/world/model/monsterInfo.h"
#include "game/world/model/spying.h"
#include "game/world/model/watchTowerMod.h"
#include "tests/support/modelTest.h"

namespace {

using namespace runtime::data;

class MenuRules : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The tile (110, 120), used by several tests, lies 10 and 20 tiles off, so the distance is
        // the root of 500, about 22.36. Its fraction shows whether a rule rounds the distance or
        // only the result.
        role.X = 100;
        role.Y = 100;
    }
};

TEST_F(MenuRules, ExploringIsPricedByTheRowOfItsDistance) {
    EXPECT_EQ(exploration::distanceTo({110, 120}), 22);
    // The rate of the row reached applies to the whole way: 60 tiles at 20 food cost 1200, but 61
    // tiles at 40 cost 2440.
    for (const auto& [distance, food] : std::map<int, int>{{45, 900}, {60, 1200}, {61, 2440}, {847, 33880}}) {
        EXPECT_EQ(exploration::costFor(distance), (ResVector{0, 0, 0, food, 0})) << distance;
    }
}

TEST_F(MenuRules, ATowerIsPricedAndTimedByTheExactDistance) {
    table("ConfigEnvSet", R"({"CreatWatchTowerResCost": [0, 0, 10, 3], "CreatWatchTowerTimeFactor": 3})");
    // Rounded up only at the end: 10 and 3 for each of 22.36 tiles give 223.6 and 67.08, hence 224
    // and 68. A distance cut to 22 beforehand would give 220 and 66.
    EXPECT_EQ(construction::towerCost({110, 120}), (ResVector{0, 0, 224, 68, 0}));
    EXPECT_EQ(construction::towerSeconds({110, 120}), 68);
    EXPECT_EQ(construction::towerRange(), 2);

    table("TcBuildingLevel", R"({"19": [{"SpecialCfg": {"WatchRange": 6, "ReduceTime": 10}}]})");
    load(TbHomeBuilding, R"([{"Position": 118, "BuildingType": 19, "Level": 1}])");
    // Exactly 50 tiles this time. The building leaves the price alone and takes 10 per cent off
    // the time, 150 seconds becoming 135.
    EXPECT_EQ(construction::towerCost({130, 140}), (ResVector{0, 0, 500, 150, 0}));
    EXPECT_EQ(construction::towerSeconds({130, 140}), 135);
    EXPECT_EQ(construction::towerRange(), 6);
}

TEST_F(MenuRules, TheHeadquartersCostsMoreAndCoolsDownAfterItsFirstMove) {
    table("ConfigEnvSet", R"({"RemoveAllianceOfficeCost": [0, 500], "RemoveAllianceOfficeCD": 100})");
    TbAlliance.LastReTime = in(-30);
    // ReOffTime is still unset, so the first price applies and the move of 30 seconds ago starts
    // no cooldown.
    EXPECT_EQ(construction::headquartersCost(), 0);
    EXPECT_FALSE(construction::headquartersCooldownEnd());

    TbAlliance.ReOffTime = 7;
    // A count of 7 is past the end of the two prices and takes the last one. Of the 100 seconds of
    // cooldown 30 have gone, which leaves 70.
    EXPECT_EQ(construction::headquartersCost(), 500);
    EXPECT_EQ(construction::headquartersCooldownEnd(), serverClock::now() + 70);
    TbAlliance.LastReTime = "";
    EXPECT_FALSE(construction::headquartersCooldownEnd());
}

TEST_F(MenuRules, ARepairIsLimitedByTheDamageAndTheItems) {
    TowerReply tower;
    tower.TotalDurable = 100;
    // The smaller of damage and items counts: 10 missing with 3 items gives 3, 4 missing with 10
    // items gives 4. Without items the answer is still 1, not 0.
    for (const auto& [durable, items, most] : std::vector<std::array<int, 3>>{{90, 3, 3}, {96, 10, 4}, {96, 0, 1}}) {
        tower.Durable = durable;
        EXPECT_EQ(watchTowerMod::getMostRepairPoints(tower, items), most);
    }
}

TEST_F(MenuRules, ASpyIsPricedByLevelAndRefusedOnlyByAnExactlyFullQueue) {
    table("ConfigEnvSet", R"({"WMSpyMoveTimeBase": 2, "WMSpyMoveSpeed": 1.5})");
    table("TcSpyCost", R"([{"Cost": 10}, {"Cost": 25}])");
    EXPECT_EQ(spying::secondsTo({110, 120}), 36);
    EXPECT_EQ(spying::costFor({}), 10);
    EXPECT_EQ(spying::costFor({.lv = 2}), 25);
    // The table has two rows, so level 3 finds none and costs 0.
    EXPECT_EQ(spying::costFor({.lv = 3}), 0);
    // The records add up over the passes: one is not full, two are, and three are not again,
    // because the size is compared for equality.
    for (const bool isFull : {false, true, false}) {
        TbFightRecord.push_back(makeRow(FightRecord{}));
        EXPECT_EQ(spying::isQueueFull(), isFull) << TbFightRecord.size();
    }
}

TEST_F(MenuRules, GatheringFillsUpToWhatTheMineHolds) {
    const FightRecord gatherers{.Id = "gatherers",
                                .Status = enums::fightStatus::COLLECT,
                                .TargetX = 5,
                                .TargetY = 6,
                                .StartTime = in(-25),
                                .EndTime = in(75),
                                .ArmyTypeList = {1, 0, 0, 0, 0, 0},
                                .ArmyNumList = {5000, 0, 0, 0, 0, 0}};
    // A returning spy with the same target stands first in the list, so a search by tile alone
    // would pick the wrong march.
    TbFightRecord = {makeRow(FightRecord{.Status = enums::fightStatus::SPY_RETURN, .TargetX = 5, .TargetY = 6}),
                     makeRow(gatherers)};
    EXPECT_EQ(gathering::findMarch({5, 6})->Id, "gatherers");

    const MapPoint mine{.type = enums::worldPointType::WOOD, .resNum = 1001};
    // 25 of 100 seconds have passed, and a quarter of 1001, 250.25, is cut to 250. Long after the
    // end the amount stays at the mine's 1001.
    EXPECT_EQ(gathering::progressOf(gatherers, mine).gathered, 250);
    passSeconds(500);
    EXPECT_EQ(gathering::progressOf(gatherers, mine).gathered, 1001);
}

TEST_F(MenuRules, AMonsterShowsItsFirstThreeDifferentDrops) {
    // Drops are the same when both Type and Id agree: the second (7, 1) is dropped, (9, 1) stays,
    // and (7, 3) is the fourth and falls away. The counts 2 and 5 are not kept, so a shown drop
    // has 0.
    const auto drops = fromJson<Awards>(R"([{"Type": 7, "Id": 1, "Count": 2}, {"Type": 7, "Id": 1, "Count": 5},
        {"Type": 9, "Id": 1}, {"Type": 7, "Id": 2}, {"Type": 7, "Id": 3}])");
    std::vector<std::array<std::int64_t, 3>> shown;
    for (const auto& drop : monsterInfo::shownDrops(drops))
        shown.push_back({static_cast<int>(drop.Type), drop.Id, drop.Count});
    EXPECT_EQ(shown, (decltype(shown){{7, 1, 0}, {9, 1, 0}, {7, 2, 0}}));
}

}  // namespace
