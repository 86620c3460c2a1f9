#include "game/tasks/screens/taskPanel.h"

#include <fmt/format.h>

#include "base/heap.h"
#include "core/globals.h"
#include "game/common/mapScenes.h"
#include "game/tasks/model/taskRecords.h"
#include "platform/inspect.h"
#include "platform/text.h"
#include "tests/support/modelTest.h"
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

class TaskBarShown : public ModelTest {
protected:
    static void wait(Millis span) {
        for (Millis passed{}; passed < span; passed += 1ms) engine::step(1ms);
    }

    /// The shown item of that name, if any.
    static std::optional<inspect::Item> shown(const std::string& name) {
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == name) return item;
        }
        return std::nullopt;
    }

    Shared<taskPanel::TaskStrip> showBar(std::string_view comment, int status) {
        table("TcHomeTask", fmt::format(R"([{{"Id": 1, "RowId": 1, "TaskComment": "{}"}}])", comment));
        load(runtime::data::TbHomeTask,
             fmt::format(R"([{{"Id": "t1", "TaskId": 1, "RowId": 1, "Status": {}, "CProgress": [[0, 1]]}}])", status));
        auto bar = taskPanel::newTaskPanel(globalGroup());
        engine::step(10ms);
        return bar;
    }
};

// A tap on the bar of a done task is a tap on its chest: the bar is pressed, then the chest, and only then it opens.
TEST_F(TaskBarShown, ATapOnADoneTaskPressesTheChestBeforeItOpens) {
    const auto bar = showBar("a", 1);
    const auto backing = shown("task_bar");
    ASSERT_TRUE(backing);
    backing->object->dispatchTap();
    wait(250ms);
    const auto closed = shown("btn_box");
    ASSERT_TRUE(closed) << "the chest opened without its own press";
    EXPECT_LT(closed->object->xScale, 1.0);
    EXPECT_FALSE(shown("btn_box_open"));
    wait(250ms);
    EXPECT_TRUE(shown("btn_box_open"));
    EXPECT_FALSE(shown("btn_box"));
}

// The task's goal stands at its own size however long it is; the bar's window clips what runs past it.
TEST_F(TaskBarShown, TheGoalKeepsItsSize) {
    const std::string comment = "建造力士练功房并将其升级到十级然后再去招募一百名士兵";
    const auto bar = showBar(comment, 0);
    const auto goal = shown(comment);
    ASSERT_TRUE(goal);
    EXPECT_DOUBLE_EQ(goal->object->xScale, 1.0);
    EXPECT_DOUBLE_EQ(goal->object.as<display::TextObject>()->fontSize(), 20 + addTxtSize);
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
