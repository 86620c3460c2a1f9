/*
 * Checks on the defence screen which order an ally's garrison is given, right at the edge of the
 * rule. The garrison is copied from the lord's own strongest line-up, so the test follows whatever
 * line-up the model picks.
 */
#include "game/hud/sceneNames.h"
#include "game/services/model/discipleStrength.h"
#include "tests/game/common/screenTest.h"

namespace {

using namespace runtime::data;
using enum enums::fightStatus;

using HudGarrisonOrder = CommonScreenTest;

// A garrison as strong as the lord's strongest line-up fights first; one troop fewer and it does not fight.
TEST_F(HudGarrisonOrder, AGarrisonAsStrongAsTheLordFightsFirst) {
    load(TbDisciple,
         R"([{"DiscipleType": 1, "Count": 300, "Total": 300}, {"DiscipleType": 2, "Count": 200, "Total": 200}])");
    role.RoleLevel = 20;
    const auto lineUp = discipleMod::getMaxPowerFormation();
    ASSERT_FALSE(lineUp.empty());
    // The second case takes one troop from this slot, which must still hold some afterwards.
    ASSERT_GT(lineUp.front().num, 1);
    const struct {
        std::int64_t fewer;
        const char* order;
    } cases[] = {{0, "优先出战"}, {1, "暂不出战"}};
    for (const auto& [fewer, order] : cases) {
        IncomingMarch garrison{.Id = "f1", .Status = DEFEND, .Name = "燕归南"};
        garrison.ArmyTypeList.assign(6, 0);
        garrison.ArmyNumList.assign(6, 0);
        for (const auto& slot : lineUp) {
            if (slot.num == 0) continue;
            // Positions count from 1 and the lists from 0: position 1 goes to index 0.
            garrison.ArmyTypeList.at(slot.pos - 1) = slot.type;
            garrison.ArmyNumList.at(slot.pos - 1) = slot.num;
        }
        garrison.ArmyNumList.at(lineUp.front().pos - 1) -= fewer;
        TbFriendFight = {makeRow<IncomingMarch>(garrison)};
        hudScenes::defendInfo.show();
        wait(500ms);
        EXPECT_TRUE(isShown(order)) << fewer;
        // The overlay is gone before the next case looks for its order.
        scenes::hideOverlay();
        wait(500ms);
    }
}

}  // namespace
