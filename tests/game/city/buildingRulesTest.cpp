/*
 * Checks the rules that work out a building's figures from the design tables, the role's records
 * and the buffs: when positions and areas open, what buildings yield and hold, what finishing at
 * once costs, and how records are looked up. A test fills the record lists, sets buffs straight in
 * the cache if it needs them, and then calls the rules. The rules read the current records on each
 * call, so changing a level or an end time in place is enough to get a new answer.
 */
#include <gmock/gmock.h>

#include "game/city/model/buildingOutput.h"
#include "game/role/model/buffMod.h"
#include "game/rules/buildingMod.h"
#include "tests/support/modelTest.h"

namespace {

using namespace buildingMod;
using namespace runtime::data;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::UnorderedElementsAreArray;
using BuildingRules = ModelTest;

// Writes both parts into the cache under the effect that the buff id stands for, replacing what
// that effect had before.
void setBuff(int id, double fixed, double percent) {
    auto& addition = runtime::tBuffCache[buffMod::getRoleBuffCfg(id)->EffectProp].AddValue;
    addition.fixed = fixed;
    addition.percent = percent;
}

// Adds a hall without removing an earlier one, so a test calls it once and afterwards changes the
// level through getMainBuildingInfo.
void hallAt(int level) {
    TbHomeBuilding.push_back(makeRow(Building{.Position = 105, .BuildingType = 1, .Level = level}));
}

TEST_F(BuildingRules, EveryPositionOpensAtItsHallLevel) {
    std::map<int, int> levels;
    for (const int position : {101, 104, 105, 109, 110, 112, 113}) levels[position] = 0;
    for (const int position : {102, 103, 114}) levels[position] = 1;
    for (const int position : {106, 108, 115}) levels[position] = 2;
    for (const int position : {116, 118}) levels[position] = 3;
    for (const int position : {107, 117}) levels[position] = 4;
    levels[200] = 10;
    // Each pair holds the first plot of a band and the hall level that opens it. The band ends
    // just before the next begins: 201 to 210 open at level 1, 211 to 215 at 5, and the last runs
    // from 231 to 235.
    const std::vector<std::pair<int, int>> plots = {{201, 1}, {211, 5}, {216, 7}, {221, 12}, {226, 20}, {231, 25}};
    for (std::size_t band = 0; band < plots.size(); ++band) {
        const int last = band + 1 < plots.size() ? plots[band + 1].first - 1 : 235;
        for (int position = plots[band].first; position <= last; ++position) levels[position] = plots[band].second;
    }
    for (const auto& [position, level] : levels) {
        SCOPED_TRACE(position);
        const auto row = getPositionCfg(position);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->UnlockHomeLevel, level);
        EXPECT_EQ(row->UnlockRoleLevel, 0);
    }

    // The level asked for is enough: 107 opens at 4 with the hall at 4, while 211 has to wait for
    // 5.
    hallAt(4);
    EXPECT_TRUE(judgeBuildingUnLock(107));
    EXPECT_FALSE(judgeBuildingUnLock(211));
    getMainBuildingInfo()->Level = 5;
    EXPECT_TRUE(judgeBuildingUnLock(211));
    EXPECT_FALSE(judgeBuildingUnLock(216));
}

TEST_F(BuildingRules, TheAreasOpenAtFiveSevenTwelveTwentyAndTwentyFive) {
    // These are the levels at which the plot bands after the first open, so area 1 goes with plot
    // 211 and area 5 with plot 231.
    const std::vector<int> areaLevels = {5, 7, 12, 20, 25};
    hallAt(0);
    for (std::size_t index = 0; index < areaLevels.size(); ++index) {
        const int area = static_cast<int>(index) + 1;
        SCOPED_TRACE(area);
        // Tried one level short and then exactly at the limit. The second field names the level
        // needed in both answers, whether the area is open or not.
        getMainBuildingInfo()->Level = areaLevels[index] - 1;
        EXPECT_THAT(judgeResAreaLock(area), FieldsAre(false, areaLevels[index]));
        getMainBuildingInfo()->Level = areaLevels[index];
        EXPECT_THAT(judgeResAreaLock(area), FieldsAre(true, areaLevels[index]));
    }
}

TEST_F(BuildingRules, TheOpenPlotsFollowTheHall) {
    const auto plots = [](int first, int last) {
        std::vector<int> positions;
        for (int position = first; position <= last; ++position) positions.push_back(position);
        return positions;
    };
    hallAt(4);
    EXPECT_THAT(getSpaceTable(), UnorderedElementsAreArray(plots(201, 210)));
    // At level 10 the bands of levels 5 and 7 are open, which reaches to plot 220. Position 200
    // opens at 10 too but is not among the plots given.
    getMainBuildingInfo()->Level = 10;
    EXPECT_THAT(getSpaceTable(), UnorderedElementsAreArray(plots(201, 220)));
    getMainBuildingInfo()->Level = 25;
    EXPECT_THAT(getSpaceTable(), UnorderedElementsAreArray(plots(201, 235)));
}

TEST_F(BuildingRules, EachResourceTakesItsOwnOutputBuffAndTheSharedOnes) {
    // Each resource building yields and holds in its own slot only, so a figure in a wrong slot
    // can be traced to its type. The storehouse adds to all five stores but has no output.
    table("TcBuildingLevel", R"({
        "3": [{"Output": [999, 0, 0, 0, 0], "Capacity": [100, 0, 0, 0, 0]}],
        "4": [{"Output": [0, 999, 0, 0, 0], "Capacity": [0, 200, 0, 0, 0]}],
        "5": [{"Output": [0, 0, 999, 0, 0], "Capacity": [0, 0, 300, 0, 0]}],
        "6": [{"Output": [0, 0, 0, 999, 0], "Capacity": [0, 0, 0, 400, 0]}],
        "7": [{"Output": [0, 0, 0, 0, 999], "Capacity": [0, 0, 0, 0, 500]}, {"Output": [0, 0, 0, 0, 0]}],
        "14": [{"Capacity": [11, 22, 33, 44, 55]}]})");
    load(TbHomeBuilding, R"([{"Position": 102, "BuildingType": 14, "Level": 1}])");
    load(TbResourceBuilding, R"([{"Position": 200, "BuildingType": 3, "Level": 1},
        {"Position": 201, "BuildingType": 4, "Level": 1}, {"Position": 202, "BuildingType": 5, "Level": 1},
        {"Position": 203, "BuildingType": 6, "Level": 1}, {"Position": 204, "BuildingType": 7, "Level": 1},
        {"Position": 205, "BuildingType": 7, "Level": 2}, {"Position": 206, "BuildingType": 7, "Level": 0}])");
    // The own buffs belong to types 4 to 7. Type 3 has none and gets the shared ones alone, which
    // is why position 200 below is raised by 5 percent and 7 only.
    setBuff(25, 1, 10);  // iron
    setBuff(23, 2, 20);  // wood
    setBuff(24, 3, 30);  // food
    setBuff(26, 4, 40);  // mithril
    setBuff(43, 7, 5);   // every output
    setBuff(44, 9, 50);  // every store

    // 999 raised by 5, 15, 25, 35 and 45 percent, rounded down, and the fixed parts added.
    EXPECT_THAT(getResBuildingOutputCapacity(200), FieldsAre(1048 + 7, 150 + 9));
    // Iron takes 10 + 5 percent and 1 + 7 fixed: 999 * 1.15 = 1148.85, cut to 1148, then 8 more.
    // Its store is 200 * 1.5 + 9 = 309.
    EXPECT_THAT(getResBuildingOutputCapacity(201), FieldsAre(1148 + 8, 300 + 9));
    EXPECT_THAT(getResBuildingOutputCapacity(202), FieldsAre(1248 + 9, 450 + 9));
    EXPECT_THAT(getResBuildingOutputCapacity(203), FieldsAre(1348 + 10, 600 + 9));
    EXPECT_THAT(getResBuildingOutputCapacity(204), FieldsAre(1448 + 11, 750 + 9));
    // Where the level gives nothing, or the building is still at level 0, the fixed parts are not
    // added either.
    EXPECT_THAT(getResBuildingOutputCapacity(205), FieldsAre(0, 0));
    EXPECT_THAT(getResBuildingOutputCapacity(206), FieldsAre(0, 0));

    EXPECT_THAT(getAllResourceOutputAddition(), ElementsAre(5, 15, 25, 35, 45));
    EXPECT_THAT(getAllResourceBaseOutput(), ElementsAre(999, 999, 999, 999, 999));
    // The totals take the percentages but not the fixed parts, so type 3 counts 1048 here against
    // 1055 for the building itself.
    EXPECT_THAT(getAllResourceOutput(), ElementsAre(1048, 1148, 1248, 1348, 1448));
    // The storehouse's store counts, the buildings of level 0 do not, and the fixed part is left out.
    EXPECT_THAT(getAllResourceBaseCapacity(), ElementsAre(111, 222, 333, 444, 555));
    EXPECT_THAT(getAllResourceCapacityAddition(), ElementsAre(50, 50, 50, 50, 50));
    // The sum over the buildings is raised and then rounded down: 111 * 1.5 = 166.5 becomes 166,
    // and 555 * 1.5 = 832.5 becomes 832.
    EXPECT_THAT(getAllResourceCapacity(), ElementsAre(166, 333, 499, 666, 832));
    // The storehouse protects its first store, without buffs.
    EXPECT_EQ(caculateStoreProtectNum(), 11);
    // A storehouse that is still at level 0 protects nothing, the same as having none.
    TbHomeBuilding[0]->Level = 0;
    EXPECT_EQ(caculateStoreProtectNum(), 0);
    TbHomeBuilding.clear();
    EXPECT_EQ(caculateStoreProtectNum(), 0);
}

TEST_F(BuildingRules, EachStartedMinuteCostsAnIngot) {
    load(TbHomeBuilding, R"([{"Position": 107, "BuildingType": 2, "Level": 3, "IsDoingUpgrade": 1}])");
    // Minutes are rounded up with a least price of one ingot: 61 seconds cost 2, and an upgrade at
    // or past its end still costs 1.
    const std::vector<std::pair<std::int64_t, std::int64_t>> cases = {{1, 1},   {59, 1},    {60, 1}, {61, 2},  {120, 2},
                                                                      {121, 3}, {3600, 60}, {0, 1},  {-500, 1}};
    for (const auto& [seconds, ingots] : cases) {
        TbHomeBuilding[0]->UpgradeEndTime = in(seconds);
        EXPECT_EQ(getCostGameGold(107), ingots) << seconds;
    }
}

TEST_F(BuildingRules, LookUpsOfTheRecords) {
    // The first row carries -1 and counts as upgrading just like 1, while the hall without the
    // field does not.
    load(TbHomeBuilding, R"([{"Position": 102, "BuildingType": 14, "Level": 6, "IsDoingUpgrade": -1},
        {"Position": 105, "BuildingType": 1, "Level": 6}, {"Position": 103, "BuildingType": 15, "Level": 2,
        "IsDoingUpgrade": 1}])");
    load(TbResourceBuilding, R"([{"Position": 209, "BuildingType": 6, "Level": 4, "IsDoingUpgrade": 1},
        {"Position": 203, "BuildingType": 6, "Level": 4}, {"Position": 204, "BuildingType": 6, "Level": 2},
        {"Position": 205, "BuildingType": 5, "Level": 9}, {"Position": 200, "BuildingType": 3, "Level": 1}])");

    std::vector<int> upgrading;
    for (const auto& building : getDoingUpgradeBuild()) upgrading.push_back(building->Position);
    // Home buildings come first and then the resource buildings, each in the order of its list.
    EXPECT_THAT(upgrading, ElementsAre(102, 103, 209));
    EXPECT_EQ(getUpgradeBuildingNum(), 3);

    // Buildings of a type are counted whatever their level, here those at 209, 203 and 204.
    EXPECT_EQ(getResBuildingNum(6), 3);
    EXPECT_EQ(getResBuildingNum(4), 0);
    // Of two at the highest level the first in the list counts.
    EXPECT_THAT(getBuildingMaxLevel(6), FieldsAre(4, 209));
    EXPECT_THAT(getBuildingMaxLevel(3), FieldsAre(1, 200));
    EXPECT_THAT(getBuildingMaxLevel(14), FieldsAre(6, 102));
    // A type without a record gives level 0 at position 0 instead of a failure.
    EXPECT_THAT(getBuildingMaxLevel(2), FieldsAre(0, 0));

    // Neither 113 nor 118 has a record here; fixed positions know their type from the design. On a
    // plot the record decides, so 205 gives 5 and the empty 206 gives nothing.
    EXPECT_EQ(getBuildingTypeWithPosition(113), 13);
    EXPECT_EQ(getBuildingTypeWithPosition(118), 19);
    EXPECT_EQ(getBuildingTypeWithPosition(205), 5);
    EXPECT_FALSE(getBuildingTypeWithPosition(206));
    EXPECT_FALSE(getBuildingTypeWithPosition(300));
    EXPECT_FALSE(getBuildingInfo(300));
    EXPECT_FALSE(getBuildingInfo(99));
}

TEST_F(BuildingRules, NoLevelRowBelowTheFirstOrPastTheLast) {
    const auto& rows = getTcBuildingLevel(buildingType::hospital);
    ASSERT_FALSE(rows.empty());
    // Levels count from 1, so the number of rows is also the highest level. An empty table would
    // make it 0, which the check above rules out before the row is read.
    const int highest = static_cast<int>(rows.size());
    EXPECT_FALSE(getTcBuildingLevel(buildingType::hospital, 0));
    EXPECT_FALSE(getTcBuildingLevel(buildingType::hospital, highest + 1));
    EXPECT_EQ(getTcBuildingLevel(buildingType::hospital, highest)->BuildingLevel, highest);
    EXPECT_FALSE(getBuildingLevelUpTime(buildingType::hospital, 0));
    EXPECT_FALSE(getBuildingLevelUpTime(buildingType::hospital, highest + 1));
    // The time is taken from the row of the level asked for, not from the row of the level before
    // it.
    EXPECT_EQ(getBuildingLevelUpTime(buildingType::hospital, 2),
              getTcBuildingLevel(buildingType::hospital, 2)->UpgradeSecond);
}

}  // namespace
