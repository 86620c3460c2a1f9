/*
 * Tests the building model by loading records into the shared home and resource tables, calling
 * the model's free functions, and reading back the same records, the returned figures or the
 * events heard. The functions are called directly, with no server in between; the last test puts a
 * recording transport in place of the connection to look at the requests themselves. Tables and
 * buff caches are global state, so rows must be loaded before the functions that read them run.
 */
#include "game/city/model/building.h"

#include <gmock/gmock.h>

#include "core/net/netModule.h"
#include "game/city/model/buildingActions.h"
#include "game/city/model/buildingOutput.h"
#include "game/role/model/buffMod.h"
#include "game/rules/buildingMod.h"
#include "tests/support/modelTest.h"

namespace {

using namespace buildingMod;
using namespace models::building;
using namespace runtime::data;
using testing::ElementsAre;
using testing::FieldsAre;
using Buildings = ModelTest;

TEST_F(Buildings, TheHallsTableNamesWhatOpensAtTheLevelsThatTheRowsGive) {
    EXPECT_EQ(getBuildingCfg(buildingType::ironMine)->UnlockLevel, 7);
    EXPECT_EQ(getTcBuildingLevel(buildingType::mainHall, 7)->LvDesc, "铁矿场、新资源区");
    // The inn opens at level 6 of the hall.
    EXPECT_EQ(getTcBuildingLevel(buildingType::mainHall, 6)->LvDesc, "客栈");
}

TEST_F(Buildings, APlotIsBuiltUpgradedHarvestedAndCleared) {
    listenTo({events::buildingConstruction, events::buildingUpgrade, events::buildingLvUp, events::buildingLvUpSpeed,
              events::buildingHarvest, events::buildingRemove});
    addBuildingData(201, buildingType::farm, in(0), in(61));
    // A second building on a taken plot leaves the farm in place and the count of running upgrades
    // at 1, yet it is still announced, so the construction event is heard twice.
    addBuildingData(201, buildingType::ironMine, in(5), in(61));
    const auto farm = getBuildingInfo(201);
    EXPECT_EQ(getBuildingTypeWithPosition(201), buildingType::farm);
    EXPECT_EQ(getUpgradeBuildingNum(), 1);
    // 61 seconds left cost 2 and, after the speed-up below, 300 seconds cost 5, which fits one
    // GameGold for each started minute.
    EXPECT_EQ(getCostGameGold(201), 2);

    buildingLvUp(201);
    buildingUpgrade(201, in(600));
    speedBuildingLvUp(201, in(300));
    EXPECT_EQ(getCostGameGold(201), 5);
    farm->ResNum = 40;
    // Plot 202 has no building, and 201 is still harvested. The one event raised carries 105, not
    // a harvested position.
    getHarvest({201, 202}, in(9));
    EXPECT_EQ(farm->Level, 1);
    EXPECT_EQ(farm->ResNum, 0);
    EXPECT_EQ(farm->LastGatherTime, in(9));

    buildingRemove(201);
    // Clearing an empty plot is announced again, while raising the level of a plot without a
    // record raises no event and creates no record.
    buildingRemove(201);
    buildingLvUp(201, 2);
    EXPECT_FALSE(getBuildingTypeWithPosition(201));
    EXPECT_THAT(heard, ElementsAre("buildingConstruction 201", "buildingConstruction 201", "buildingLvUp 201",
                                   "buildingUpgrade 201", "buildingLvUpSpeed 201", "buildingHarvest 105",
                                   "buildingRemove 201", "buildingRemove 201"));
}

TEST_F(Buildings, TheMainHallOpensPlotsAndAreas) {
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 11}])");
    EXPECT_THAT(judgeResAreaLock(3), FieldsAre(false, 12));
    EXPECT_EQ(getSpaceTable().size(), 20U);
    EXPECT_TRUE(judgeBuildingUnLock(200));
    EXPECT_FALSE(judgeBuildingUnLock(221));
    // The stored record is changed in place, so the next call sees level 12, exactly what area 3
    // asks for.
    getMainBuildingInfo()->Level = 12;
    EXPECT_THAT(judgeResAreaLock(3), FieldsAre(true, 12));

    std::vector<int> drawn;
    for (const auto& row : getSortTcHomeBuilding()) drawn.push_back(row->Position);
    EXPECT_THAT(drawn, ElementsAre(118, 117, 116, 115, 114, 108, 107, 106, 105, 103, 102));
}

TEST_F(Buildings, FixedBuffsCountForOneBuildingButNotForTheCity) {
    table("TcBuildingLevel", R"({"4": [{"Output": [0, 1000, 0, 0, 0], "Capacity": [0, 100, 0, 0, 0]}],
                                 "14": [{"Capacity": [700, 200, 200, 200, 200]}]})");
    load(TbHomeBuilding, R"([{"Position": 102, "BuildingType": 14, "Level": 1}])");
    load(TbResourceBuilding, R"([{"Position": 202, "BuildingType": 4, "Level": 0},
                                 {"Position": 201, "BuildingType": 4, "Level": 1}])");
    runtime::tBuffCache["AllResOutput"].AddValue = {50, 10};
    runtime::tBuffCache["ResBuildingCapacity"].AddValue = {7, 15};
    runtime::tBuffCache[buffMod::getRoleBuffCfg(25)->EffectProp].AddValue.percent = 20;

    // Output is 1000 plus 10 and 20 percent, 1300, plus the fixed 50. Capacity is 100 plus 15
    // percent, 115, plus the fixed 7. Plot 202 is at level 0 and gives nothing.
    EXPECT_THAT(getResBuildingOutputCapacity(201), FieldsAre(1350, 122));
    EXPECT_THAT(getResBuildingOutputCapacity(202), FieldsAre(0, 0));
    // The city's sums take the percentages and drop the fixed parts: output stays at 1300, and the
    // second capacity is (100 + 200) * 1.15 = 345.
    EXPECT_THAT(getAllResourceOutput(), ElementsAre(0, 1300, 0, 0, 0));
    EXPECT_THAT(getAllResourceCapacity(), ElementsAre(805, 345, 230, 230, 230));
    // The protected amount is the store's plain 700, without the 15 percent.
    EXPECT_EQ(caculateStoreProtectNum(), 700);
    EXPECT_THAT(getBuildingMaxLevel(4), FieldsAre(1, 201));
    EXPECT_THAT(getBuildingMaxLevel(5), FieldsAre(0, 0));
}

TEST_F(Buildings, RequestsNameThePositionAsTheServerExpects) {
    std::vector<Value> sent;
    netModule::setTransport([&](const Value& data, netModule::Listener) { sent.push_back(data); });
    actions::building::speedUp(105, 3, 2, {});
    actions::building::checkUpgrade(105, 4, {});
    actions::building::harvest({201, 203}, {});
    // The transport holds a reference to the local list, so it must be taken off before the test
    // returns.
    netModule::setTransport({});

    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0].get("Pos").asInt(), 105);
    EXPECT_EQ(sent[1].get("Position").asInt(), 105);
    EXPECT_EQ(sent[2].get("PosList").asText(), "[201,203]");
}

}  // namespace
