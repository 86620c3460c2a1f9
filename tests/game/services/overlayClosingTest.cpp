/*
 * Opens each hall through its door, closes it by the panel's own listener and counts how often the
 * fight power is redrawn meanwhile. The counter is fed by a callback registered for a stand-alone
 * top bar, and the panel is looked up in the overlay scene, which has to be empty again after
 * closing.
 */
#include "game/common/buildingPanel.h"
#include "game/role/model/fightPowerMod.h"
#include "game/rules/buildingRecords.h"
#include "game/services/sceneNames.h"
#include "platform/scene.h"
#include "tests/game/common/screenTest.h"

namespace {

using OverlayClosing = CommonScreenTest;

// Looks through the direct children alone and gives back the first building panel, or an empty
// handle; the scene passed in has to be a group.
BuildingPanel panelOf(const Object& scene) {
    for (const auto& child : scene.as<display::GroupObject>()->children()) {
        if (const auto panel = child.as<tabPanel::BuildingPanelObject>()) return panel;
    }
    return {};
}

// The halls whose work changes the lord's strength redraw the fight power as they close; the others leave it be.
TEST_F(OverlayClosing, OnlyTheHallsOfGuardsAndStudiesRedrawTheFightPower) {
    load(runtime::data::TbHomeBuilding, R"([{"Position": 102, "BuildingType": 14, "Level": 3},
        {"Position": 103, "BuildingType": 15, "Level": 3}, {"Position": 105, "BuildingType": 1, "Level": 3},
        {"Position": 106, "BuildingType": 9, "Level": 3}, {"Position": 107, "BuildingType": 2, "Level": 3},
        {"Position": 108, "BuildingType": 11, "Level": 3}, {"Position": 114, "BuildingType": 12, "Level": 3},
        {"Position": 118, "BuildingType": 19, "Level": 3}])");
    // The case at position 200 has no building row loaded, so the store is also opened and closed
    // without one.
    const struct {
        const serviceScenes::HallDoor* door;
        int position;
        int type;
        int redraws;
    } cases[] = {
        {&serviceScenes::mainHall, 105, 1, 0},     {&serviceScenes::store, 102, 14, 0},
        {&serviceScenes::store, 200, 3, 0},        {&serviceScenes::academy, 118, 19, 0},
        {&serviceScenes::researchHall, 107, 2, 1}, {&serviceScenes::allianceHall, 106, 9, 1},
        {&serviceScenes::drillHall, 108, 11, 1},   {&serviceScenes::recruitHall, 114, 12, 1},
        {&serviceScenes::hospital, 103, 15, 1},
    };
    for (const auto& [door, position, type, redraws] : cases) {
        SCOPED_TRACE(door->name);
        int redrawn = 0;
        const auto topBar = display::newGroup();
        fightPowerMod::setTopBar(topBar, [&redrawn] { ++redrawn; });
        door->show({.position = position, .buildingType = type, .showTabId = 1});
        wait(1s);
        const auto panel = panelOf(scenes::overlay());
        ASSERT_TRUE(panel);
        // Opening may redraw too, so the count starts afresh here and covers the closing alone.
        redrawn = 0;
        panel->closeListener();
        wait(1s);
        EXPECT_EQ(redrawn, redraws);
        EXPECT_FALSE(scenes::overlay());
        // The callback holds a reference to this turn's counter, so the bar is removed while that
        // counter still exists.
        display::remove(topBar);
    }
}

}  // namespace
