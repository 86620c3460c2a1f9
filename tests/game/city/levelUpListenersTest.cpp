#include "game/city/screens/levelUpDialog.h"
#include "game/rules/buildingRecords.h"
#include "platform/input.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;
using CityLevelUpListeners = RequestTest;

// The tab tells its caller once the server has taken the work: the upgrade's listener for a building that stands,
// the construction's for one that does not, and neither after a refusal.
TEST_F(CityLevelUpListeners, TheStartedWorkCallsItsOwnListener) {
    table("TcBuildingLevel", R"({"14": [{"Need": [0, 0, 10, 0, 0], "UpgradeSecond": 60},
                                        {"Need": [0, 0, 10, 0, 0], "UpgradeSecond": 60}]})");
    Role.Wood = 100;
    const struct {
        int level;
        const char* button;
        const char* request;
    } cases[] = {{1, "升   级", R"({"actionId": 10102, "Position": 102})"},
                 {0, "建   造", R"({"actionId": 10101, "Position": 102, "BuildingType": 14})"}};
    for (const auto& [level, button, request] : cases) {
        SCOPED_TRACE(button);
        TbHomeBuilding.clear();
        if (level > 0) load(TbHomeBuilding, R"([{"Position": 102, "BuildingType": 14, "Level": 1}])");
        int upgrades = 0;
        int constructions = 0;
        const auto tab = levelUpDialog::newLevelUpDialog({.parent = display::newGroup(),
                                                          .position = 102,
                                                          .buildingType = 14,
                                                          .levelUpListener = [&upgrades] { ++upgrades; },
                                                          .buildListener = [&constructions] { ++constructions; }});
        for (int frame = 0; frame < 20; ++frame) engine::step(20ms);
        const auto press = [button] {
            const auto items = inspect::visibleItems();
            const auto found = std::ranges::find(items, std::string(button), &inspect::Item::name);
            ASSERT_NE(found, items.end());
            input::postTouch(TouchPhase::began, found->bounds.center());
            input::postTouch(TouchPhase::ended, found->bounds.center());
            for (int frame = 0; frame < 20; ++frame) engine::step(20ms);
        };
        press();
        answer(request, R"({"Stat": 1, "Info": "no"})");
        EXPECT_EQ(upgrades + constructions, 0);
        press();
        answer(request, R"({"Stat": 0, "UpgradeEndTime": ")" + in(60) + R"("})");
        EXPECT_EQ(upgrades, level > 0 ? 1 : 0);
        EXPECT_EQ(constructions, level > 0 ? 0 : 1);
        engine::shutDown();
    }
}

// The bar of a running upgrade looks at its record every 100 ms: past its end time it stays while the record still
// upgrades, and the first look after the upgrade has ended takes it away.
TEST_F(CityLevelUpListeners, TheRunningUpgradesBarGoesWithinATenthOfASecond) {
    table("TcBuildingLevel", R"({"14": [{"UpgradeSecond": 60}, {"UpgradeSecond": 60}]})");
    load(TbHomeBuilding, R"([{"Position": 102, "BuildingType": 14, "Level": 1, "IsDoingUpgrade": 1}])");
    TbHomeBuilding[0]->UpgradeEndTime = in(-1);
    const auto hasBar = [] {
        return std::ranges::any_of(inspect::visibleItems(),
                                   [](const inspect::Item& item) { return item.name.ends_with("bar_blue.png"); });
    };
    const auto tab =
        levelUpDialog::newLevelUpDialog({.parent = display::newGroup(), .position = 102, .buildingType = 14});
    engine::step(1ms);
    ASSERT_TRUE(hasBar());
    // Past its end it waits for the record.
    engine::step(200ms);
    EXPECT_TRUE(hasBar());
    TbHomeBuilding[0]->IsDoingUpgrade = 0;
    engine::step(98ms);
    EXPECT_TRUE(hasBar());
    engine::step(2ms);
    EXPECT_FALSE(hasBar());
}

}  // namespace
