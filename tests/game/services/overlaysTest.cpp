#include "game/common/buildingPanel.h"
#include "game/rules/buildingRecords.h"
#include "game/services/sceneNames.h"
#include "game/services/screens/techNewResearchDialog.h"
#include "game/services/screens/towerManageDialog.h"
#include "game/world/model/watchTowerMod.h"
#include "platform/particles/emitter.h"
#include "platform/scene.h"
#include "tests/game/common/screenTest.h"

namespace {

using Overlays = CommonScreenTest;

BuildingPanel panelOf(const Object& scene) {
    for (const auto& child : scene.as<display::GroupObject>()->children()) {
        if (const auto panel = child.as<tabPanel::BuildingPanelObject>()) return panel;
    }
    return {};
}

TEST_F(Overlays, TheStorehouseBuildsItsUpgradeTabAsItOpens) {
    load(runtime::data::TbHomeBuilding, R"([{"Position": 102, "BuildingType": 14, "Level": 3}])");
    serviceScenes::store.show({.position = 102, .buildingType = 14, .showTabId = 1});
    wait(1s);
    const auto panel = panelOf(scenes::overlay());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getShowTabId(), 1);
    ASSERT_TRUE(panel->tabGroup(2));
    EXPECT_FALSE(panel->tabGroup(2)->isVisible);
    EXPECT_TRUE(panel->tabGroup(1)->isVisible);
}

TEST_F(Overlays, ALockedTowerSlotGreysOnlyItsTowerPicture) {
    load(runtime::data::TbHomeBuilding, R"([{"Position": 118, "BuildingType": 19, "Level": 9}])");
    runtime::data::TbWatchTower.clear();
    towerManageDialog::create(display::newGroup(), [](bool) {});
    wait(10ms);
    const auto effects = [](std::string_view name) {
        std::vector<display::Effect> found;
        for (const auto& image : shown(name)) found.push_back(image->effect);
        return found;
    };
    using enum display::Effect;
    // Slot 1 opens at level 1; the others are locked at level 9.
    EXPECT_EQ(effects("tower_picture"), (std::vector{none, grayscale, grayscale, grayscale, grayscale}));
    EXPECT_EQ(effects("box_tower_bg"), (std::vector{none, none, none, none, none}));
}

// The running study's light glows from two emitters over the drawer, not set evenly about its middle.
TEST_F(Overlays, TheResearchLightGlowsFromItsTwoPlacesOverTheDrawer) {
    std::vector<Point> places;
    const std::function<void(const Object&)> visit = [&](const Object& object) {
        if (object.as<display::EmitterObject>()) places.push_back(object->position());
        if (const auto group = object.as<display::GroupObject>()) {
            for (const auto& child : group->children()) visit(child);
        }
    };
    visit(techNewResearchDialog::create(display::newGroup(), {}));
    EXPECT_EQ(places, (std::vector<Point>{{70, 120}, {-75, 120}}));
}

// The lord's leadership on the guard overview is his level's and the drill hall's together; without a queue buff the
// marches have two queues, and without a hospital no room for the wounded.
TEST_F(Overlays, TheGuardOverviewAddsTheDrillHallsLeadershipToTheLords) {
    table("TcRoleUpgrade", R"([{"Level": 1, "Leadership": 100}])");
    table("TcBuildingLevel", R"({"11": [{"SpecialCfg": {"Leadership": 50}}]})");
    load(runtime::data::TbHomeBuilding, R"([{"Position": 108, "BuildingType": 11, "Level": 1}])");
    role.RoleLevel = 1;
    serviceScenes::guards.show();
    wait(1s);
    EXPECT_TRUE(isShown("城主统率: 150"));
    EXPECT_TRUE(isShown("出征队列: 0 / 2"));
    EXPECT_TRUE(isShown("医馆伤兵: 0 / 0"));
}

}  // namespace
