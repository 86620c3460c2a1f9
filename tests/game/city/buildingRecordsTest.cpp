/*
 * Checks the building records and the calls that change them: the shipped design table, the lookup
 * by position, construction, upgrade, demolition, and the requests sent to the server. A position
 * decides which of two lists holds a record, TbHomeBuilding or TbResourceBuilding, and the
 * changing functions follow the same split. Tests that listen for events compare the complete list
 * heard, in order, so a missing or additional event fails them too.
 */
#include <gmock/gmock.h>

#include "core/net/netModule.h"
#include "game/city/model/building.h"
#include "game/city/model/buildingActions.h"
#include "game/rules/buildingMod.h"
#include "tests/support/modelTest.h"

namespace {

using namespace models::building;
using namespace runtime::data;
using testing::ElementsAre;
using BuildingRecords = ModelTest;

TEST_F(BuildingRecords, TheBuildingTableShipsNineteenTypesInTypeOrder) {
    struct Type {
        const char* name;
        int position, isHome, isUpgradeable, unlockLevel;
    };
    // The order matters, since a row's type is its index plus one. Position 0 marks the types that
    // stand on plots instead of at one fixed place; type 10 is the only one that can't be
    // upgraded.
    const std::vector<Type> types = {
        {"正殿", 105, 1, 1, 1},       {"藏经阁", 107, 1, 1, 1},     {"炼晶房", 200, 1, 1, 1},
        {"铁矿场", 0, 0, 1, 7},       {"木材场", 0, 0, 1, 1},       {"农场", 0, 0, 1, 1},
        {"秘银场", 0, 0, 1, 12},      {"天机坊", 110, 1, 1, 1},     {"聚义堂", 106, 1, 1, 1},
        {"密室", 101, 1, 0, 1},       {"演武场", 108, 1, 1, 1},     {"力士练功房", 114, 1, 1, 1},
        {"进修房", 113, 1, 1, 1},     {"仓库", 102, 1, 1, 1},       {"医馆", 103, 1, 1, 1},
        {"刺客练功房", 115, 1, 1, 1}, {"剑客练功房", 116, 1, 1, 1}, {"毒师练功房", 117, 1, 1, 1},
        {"天工坊", 118, 1, 1, 1},
    };
    // Stops here on a different length, so the loop below compares like with like.
    ASSERT_EQ(buildingMod::getTcBuilding().size(), types.size());
    for (std::size_t index = 0; index < types.size(); ++index) {
        const int type = static_cast<int>(index) + 1;
        SCOPED_TRACE(type);
        const auto row = buildingMod::getBuildingCfg(type);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->BuildingType, type);
        EXPECT_EQ(row->Name, types[index].name);
        EXPECT_EQ(row->Position, types[index].position);
        EXPECT_EQ(row->IsHomeBuilding, types[index].isHome);
        EXPECT_EQ(row->IsUpgradeable, types[index].isUpgradeable);
        EXPECT_EQ(row->UnlockLevel, types[index].unlockLevel);
    }
}

TEST_F(BuildingRecords, ARecordIsLookedUpInTheListOfItsRange) {
    // Each list gets one row that belongs in the other. Position 105 must give the home row
    // although the resource list holds one too.
    load(TbHomeBuilding, R"([{"Position": 201, "BuildingType": 1}, {"Position": 105, "BuildingType": 1}])");
    load(TbResourceBuilding, R"([{"Position": 105, "BuildingType": 5}, {"Position": 202, "BuildingType": 5}])");
    EXPECT_EQ(getBuildingData(105), TbHomeBuilding[1]);
    EXPECT_EQ(getBuildingData(202), TbResourceBuilding[1]);
    // Position 201 has a row, but in the home list, where it is not looked for. The other three
    // have no row at all.
    for (const int position : {99, 201, 300, 0}) EXPECT_FALSE(getBuildingData(position)) << position;
}

TEST_F(BuildingRecords, AConstructionCreatesTheRecordOfItsRange) {
    listenTo({events::buildingConstruction});
    addBuildingData(113, 13, in(-5), in(60));
    addBuildingData(203, 6, in(-5), in(90));
    // Position 300 belongs to neither list: no record is made and, as the end of the test shows,
    // no event is told.
    addBuildingData(300, 6, in(-5), in(90));

    ASSERT_EQ(TbHomeBuilding.size(), 1U);
    const Building& home = *TbHomeBuilding[0];
    EXPECT_EQ(home.Position, 113);
    EXPECT_EQ(home.BuildingType, 13);
    // A construction is kept as an upgrade in progress from level 0, with the last argument as its
    // end time.
    EXPECT_EQ(home.Level, 0);
    EXPECT_EQ(home.IsDoingUpgrade, 1);
    EXPECT_EQ(home.UpgradeEndTime, in(60));
    // Home buildings have nothing to gather, so the time stays empty, while a resource building
    // starts counting from the start of its construction.
    EXPECT_EQ(home.LastGatherTime, "");

    ASSERT_EQ(TbResourceBuilding.size(), 1U);
    const Building& farm = *TbResourceBuilding[0];
    EXPECT_EQ(farm.Position, 203);
    EXPECT_EQ(farm.BuildingType, 6);
    EXPECT_EQ(farm.Level, 0);
    EXPECT_EQ(farm.IsDoingUpgrade, 1);
    EXPECT_EQ(farm.UpgradeEndTime, in(90));
    EXPECT_EQ(farm.LastGatherTime, in(-5));
    // The buff ends at the moment the construction starts, so a new building begins without one.
    EXPECT_EQ(farm.BuffEndTime, in(-5));
    EXPECT_EQ(farm.BuffPercent, 0);
    EXPECT_EQ(farm.ResNum, 0);
    EXPECT_THAT(heard, ElementsAre("buildingConstruction 113", "buildingConstruction 203"));
}

TEST_F(BuildingRecords, TheEndOfAnUpgradeClearsTheWorkAndTheCallForHelp) {
    load(TbHomeBuilding, R"([{"Position": 106, "BuildingType": 9, "Level": 4, "IsDoingUpgrade": 1, "IsAskHelp": 1}])");
    listenTo({events::buildingLvUp, events::buildingLvUpSpeed, events::buildingUpgrade});
    // The second argument is the level reached, not a number of steps: the hall goes from 4
    // straight to 9.
    buildingLvUp(106, 9);
    // The later calls change this same row in place, which lets the test go on reading through the
    // reference.
    const Building& hall = *TbHomeBuilding[0];
    EXPECT_EQ(hall.Level, 9);
    EXPECT_EQ(hall.IsDoingUpgrade, 0);
    EXPECT_EQ(hall.IsAskHelp, 0);

    buildingUpgrade(106, in(100));
    EXPECT_EQ(hall.IsDoingUpgrade, 1);
    EXPECT_EQ(hall.UpgradeEndTime, in(100));
    // Speeding up only moves the end time, here from 100 to 40 seconds ahead; the work itself goes
    // on.
    speedBuildingLvUp(106, in(40));
    EXPECT_EQ(hall.UpgradeEndTime, in(40));
    EXPECT_EQ(hall.IsDoingUpgrade, 1);

    // Without a record nothing changes and nothing is told.
    buildingLvUp(107);
    speedBuildingLvUp(107, in(1));
    buildingUpgrade(107, in(1));
    EXPECT_THAT(heard, ElementsAre("buildingLvUp 106", "buildingUpgrade 106", "buildingLvUpSpeed 106"));
}

// Two records share plot 204, and one call takes away the first of them only. Home buildings can't
// be demolished: the record at 105 stays, yet the event is told all the same.
TEST_F(BuildingRecords, ADemolitionRemovesOnlyTheFirstRecordOfThePlot) {
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 3}])");
    load(TbResourceBuilding, R"([{"Position": 204, "BuildingType": 5, "Level": 2},
                                 {"Position": 204, "BuildingType": 6, "Level": 1}])");
    listenTo({events::buildingRemove});
    buildingRemove(204);
    ASSERT_EQ(TbResourceBuilding.size(), 1U);
    EXPECT_EQ(TbResourceBuilding[0]->BuildingType, 6);
    buildingRemove(105);
    EXPECT_EQ(TbHomeBuilding.size(), 1U);
    EXPECT_THAT(heard, ElementsAre("buildingRemove 204", "buildingRemove 105"));
}

TEST_F(BuildingRecords, EachRequestCarriesItsOwnFields) {
    role.RoleGuid = "lord";
    // The role's id is set before the calls because each request carries it as Rid.
    std::vector<Value> sent;
    netModule::setTransport([&](const Value& data, netModule::Listener) { sent.push_back(data); });
    actions::building::construct(206, 7, {});
    actions::building::upgrade(108, {});
    actions::building::demolish(207, {});
    actions::building::finishWithIngots(103, {});
    actions::building::checkUpgrade(114, 6, {});
    actions::building::harvest({209}, {});
    actions::building::speedUp(118, 31, 4, {});
    actions::building::collectOnlineAward({});
    actions::building::fetchSignInState({});
    // The transport holds a reference to the local list and is taken off before that list ends.
    netModule::setTransport({});

    // The fields of each request besides those that every request carries.
    const std::vector<std::pair<int, Value>> expected = {
        {10101, Value{{"Position", 206}, {"BuildingType", 7}}},
        {10102, Value{{"Position", 108}}},
        {10103, Value{{"Position", 207}}},
        {10105, Value{{"Position", 103}}},
        {10106, Value{{"Position", 114}, {"Level", 6}}},
        {10110, Value{{"PosList", "[209]"}}},
        {10120, Value{{"Pos", 118}, {"ItemId", 31}, {"Num", 4}}},
        {10011, Value::map()},
        {10012, Value::map()},
    };
    ASSERT_EQ(sent.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const auto& [action, fields] = expected[index];
        SCOPED_TRACE(action);
        // A copy, because the common fields are erased from it below.
        Value body = sent[index];
        EXPECT_EQ(body["actionId"].asInt(), action);
        EXPECT_EQ(body["Rid"].asText(), "lord");
        for (const char* common : {"actionId", "Rid", "ver", "Sid"}) body.erase(common);
        // What remains must match exactly, so an additional field fails as well. The last two
        // requests have nothing left.
        EXPECT_EQ(body, fields);
    }
}

}  // namespace
