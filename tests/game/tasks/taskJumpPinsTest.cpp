/*
 * Pins the results of getTaskConvertParams for jump types with a fixed target, and the count shown
 * on the task button. A target is either a scene, with an optional tab, a point on the screen, or
 * a building.
 */
#include <gmock/gmock.h>

#include "game/tasks/model/taskMod.h"
#include "game/tasks/model/taskRecords.h"
#include "game/tasks/screens/taskJump.h"
#include "tests/support/modelTest.h"

namespace {

using namespace runtime::data;
using namespace taskMod;
using TaskJumpPins = ModelTest;

// The fixed targets of the jump table, by the row's jump type.
TEST_F(TaskJumpPins, EachFixedTargetLeadsWhereItsEntrySays) {
    // An empty tab means that the target must name none, which differs from naming tab 0.
    const struct {
        int jump;
        const char* scene;
        bool overlay;
        std::optional<int> tab;
    } scenes[] = {
        {0, "scene.worldMap.worldMapScene", false, {}},          {1001, "scene.mission.missionScene", true, 2},
        {1003, "scene.bagShop.bagShopScene", true, 2},           {1004, "scene.bagShop.bagShopScene", true, 1},
        {1005, "scene.recharge.rechargeScene", true, 1},         {1006, "scene.trials.trialsScene", true, {}},
        {2000, "scene.allianceMap.allianceMapScene", false, {}}, {3000, "scene.homeMap.homeMapScene", false, {}},
    };
    for (const auto& [jump, scene, overlay, tab] : scenes) {
        const auto target = getTaskConvertParams(jump);
        EXPECT_EQ(target.sceneName, scene) << jump;
        EXPECT_EQ(target.overlay, overlay) << jump;
        EXPECT_EQ(target.tabId, tab) << jump;
    }
    EXPECT_EQ(getTaskConvertParams(1002).absolutePos, (Point{580, 940}));
    // For these two the jump type itself serves both as the building type and as the position.
    for (const int special : {404, 414}) {
        const auto target = getTaskConvertParams(special);
        EXPECT_EQ(target.buildingType, special);
        EXPECT_EQ(target.position, special);
    }
}

// The task button counts achieved home tasks of the recommended and the normal rows only.
TEST_F(TaskJumpPins, TheHomeCountTakesOnlyTheRecommendedAndNormalRows) {
    // Of the five records, the first and the third count. Rows 2 and 4 are left out although
    // achieved, and the fourth record is in row 3 but still running, which gives 2.
    load(TbHomeTask, R"([{"TaskId": 1, "RowId": 1, "Status": 1}, {"TaskId": 1, "RowId": 2, "Status": 1},
                         {"TaskId": 1, "RowId": 3, "Status": 1}, {"TaskId": 1, "RowId": 3, "Status": 0},
                         {"TaskId": 1, "RowId": 4, "Status": 1}])");
    EXPECT_EQ(getHomeTaskFinisNum(), 2);
}

}  // namespace
