/*
 * Takes rows out of the rule tables and checks that screens and models carry on with what is left.
 * Each test overwrites one table or asks for an id that has no row, then looks at the text shown
 * or refused.
 */
#include "base/fault.h"
#include "game/city/model/levelFigures.h"
#include "game/city/sceneNames.h"
#include "game/city/screens/buildDetails.h"
#include "game/common/model/show.h"
#include "game/rules/buildingMod.h"
#include "game/rules/resourceOrder.h"
#include "game/services/model/discipleMod.h"
#include "tests/game/common/screenTest.h"

namespace {

/// A patch may take rows away that the shipped tables have: the screens draw without them, and nothing faults.
using PatchedTables = CommonScreenTest;

TEST_F(PatchedTables, ABuildingWithoutItsDesignRowStillShowsItsDetails) {
    table("TcBuilding", "[]");
    buildDetails::newDetailView({.parent = display::newGroup(), .position = 201, .buildingType = 5});
    wait(100ms);
    EXPECT_TRUE(isShown("升级详情"));
}

TEST_F(PatchedTables, ABuildingTypeWithoutAnUnlockLevelIsOpenFromTheStart) {
    table("TcBuilding", R"([{"BuildingType": 1, "Position": 105}, {"BuildingType": 2}, {"BuildingType": 3},
                            {"BuildingType": 4, "Name": "铁矿场"}])");
    // A row without the field counts as level 0, and the reason for missing iron still takes the
    // building's name from that row.
    EXPECT_EQ(buildingMod::getBuildingCfg(buildingType::ironMine)->UnlockLevel, 0);
    EXPECT_EQ(levelFigures::missingOutputReason(resourceType::iron), "尚未建造铁矿场");
}

TEST_F(PatchedTables, APlotWithoutLevelRowsShowsItsPagesWithoutNeeds) {
    table("TcBuildingLevel", "[]");
    cityScenes::construct.show({.pointID = 201});
    // Gives the button time to appear, as its absence right after opening would prove little.
    wait(1s);
    EXPECT_FALSE(isShown("建   造"));
}

TEST_F(PatchedTables, ATroopWithoutItsRowIsNotRecruited) {
    std::vector<std::string> refusals;
    const auto wired = show::refusal;
    // The handler refers to a local list, so the saved one must be put back before the test
    // returns.
    show::refusal = [&](std::string text) { refusals.push_back(std::move(text)); };
    discipleMod::discipleRecruiting(114, 999, 5);
    show::refusal = wired;
    EXPECT_EQ(refusals, std::vector<std::string>{"该侍卫暂不可招募"});
}

}  // namespace
