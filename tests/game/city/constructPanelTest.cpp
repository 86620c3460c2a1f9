/*
 * Tests the construction panel from the tap to the stored record. The panel is opened on an empty
 * plot, its button is found by its label and touched, and the server's acceptance is supplied;
 * resources and record are then compared.
 */
#include "game/city/sceneNames.h"
#include "game/rules/buildingMod.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;
using ConstructPanel = RequestTest;

// Building on an empty plot pays the first level's needs at once, and the new yard starts gathering now.
TEST_F(ConstructPanel, AStartedYardPaysItsFirstLevelAndGathersFromNow) {
    table("TcBuildingLevel", R"({"5": [{"Need": [100, 0, 30, 40, 0], "UpgradeSecond": 3}]})");
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 5}])");
    Role.Gold = 1000;
    Role.Wood = 500;
    Role.Stone = 600;  // food
    cityScenes::construct.show({.pointID = 201});
    // One second of frames lets the panel open before its button is looked for.
    for (int frame = 0; frame < 50; ++frame) engine::step(20ms);
    const auto items = inspect::visibleItems();
    const auto button = std::ranges::find(items, std::string("建   造"), &inspect::Item::name);
    ASSERT_NE(button, items.end());
    input::postTouch(TouchPhase::began, button->bounds.center());
    input::postTouch(TouchPhase::ended, button->bounds.center());
    engine::step(20ms);
    answer(R"({"Position": 201, "BuildingType": 5})", R"({"Stat": 0, "UpgradeEndTime": ")" + in(3) + R"("})");
    // The needs 100, 30 and 40 leave 1000 - 100, 500 - 30 and 600 - 40.
    EXPECT_EQ((std::vector{Role.Gold, Role.Wood, Role.Stone}), (std::vector<std::int64_t>{900, 470, 560}));
    const auto yard = buildingMod::getBuildingInfo(201);
    ASSERT_TRUE(yard);
    // The level stays 0 while the construction runs.
    EXPECT_EQ(yard->Level, 0);
    EXPECT_EQ(yard->LastGatherTime, in(0));
}

}  // namespace
