#include "game/tasks/screens/taskPanel.h"

#include "base/heap.h"
#include "core/globals.h"
#include "game/common/mapScenes.h"
#include "game/tasks/model/taskRecords.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"
#include "tests/ui/media/stageTest.h"

namespace {

using TaskPanel = StageTest;

// Each HUD makes a bar, and the city makes a HUD at every visit: a bar that is gone must give its memory back.
TEST_F(TaskPanel, ABarThatIsGoneLeavesNoMemoryBehind) {
    constexpr int visits = 200;
    display::remove(taskPanel::newTaskPanel(view));
    engine::step();
    const std::size_t before = heap::inUse();
    for (int visit = 0; visit < visits; ++visit) {
        display::remove(taskPanel::newTaskPanel(view));
        engine::step();
    }
    EXPECT_LT(heap::inUse(), before + visits * sizeof(taskPanel::TaskBar) / 4);
}

}  // namespace

namespace {

class TaskBarClaim : public RequestTest {};

// A tap on the bar of a done task is a tap on its chest: the chest is squeezed before it opens and claims.
TEST_F(TaskBarClaim, TheBarOfADoneTaskPressesItsChest) {
    load(runtime::data::TbHomeTask, R"([{"Id": "a", "TaskId": 1, "RowId": 1, "Status": 1}])");
    taskPanel::setIsShowTaskPanel(true);
    const auto bar = taskPanel::newTaskPanel(globalGroup());
    bar->change(mapScenes::home);
    engine::step(100ms);
    const auto chests = [] {
        std::vector<Object> found;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == "btn_box") found.push_back(item.object);
        }
        return found;
    };
    ASSERT_EQ(chests().size(), 1U);
    const Object chest = chests().front();
    input::postTouch(TouchPhase::began, bar->localToContent({0, 0}));
    input::postTouch(TouchPhase::ended, bar->localToContent({0, 0}));
    for (int frame = 0; frame < 35; ++frame) engine::step(10ms);
    EXPECT_LT(chest->xScale, 1);
    EXPECT_FALSE(hasSent());
    for (int frame = 0; frame < 40; ++frame) engine::step(10ms);
    EXPECT_TRUE(hasSent());
    display::remove(bar);
}

}  // namespace
