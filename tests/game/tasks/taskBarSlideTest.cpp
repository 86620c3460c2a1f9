/*
 * Claims a finished task through a real tap on the bar and then follows the new task's text as it
 * slides in. The award screen is replaced by a hook that keeps its close callback, so the test
 * decides when the slide starts.
 */
#include "core/globals.h"
#include "game/common/mapScenes.h"
#include "game/common/model/show.h"
#include "game/tasks/model/taskRecords.h"
#include "game/tasks/screens/taskPanel.h"
#include "platform/input.h"
#include "tests/support/displayTree.h"
#include "tests/support/requestTest.h"

namespace {

class TaskBarSlide : public RequestTest {
protected:
    void TearDown() override {
        // The test leaves a hook in show::chest that refers to its own local variable, so the
        // hooks are wired anew before the next test can call it.
        hookWiring::wireAll();
        RequestTest::TearDown();
    }
};

// Once the award screen of a claim closes, the bar's content jumps 350 to the left and slides back in 300 ms.
TEST_F(TaskBarSlide, TheNextTaskSlidesInFromTheLeft) {
    table("TcHomeTask", R"([{"RowId": 1, "TaskComment": "旧任务"}, {"RowId": 1, "TaskComment": "新任务"}])");
    load(runtime::data::TbHomeTask, R"([{"Id": "a", "TaskId": 1, "RowId": 1, "Status": 1}])");
    std::function<void()> closeAwards;
    show::chest = [&](Awards&, std::function<void()> closeListener) { closeAwards = std::move(closeListener); };
    taskPanel::setIsShowTaskPanel(true);
    const auto bar = taskPanel::newTaskPanel(globalGroup());
    bar->change(mapScenes::home);
    engine::step(100ms);
    input::postTouch(TouchPhase::began, bar->localToContent({0, 0}));
    input::postTouch(TouchPhase::ended, bar->localToContent({0, 0}));
    // The press takes some frames before the claim goes out; the loop gives it up to 800 ms and
    // stops at the request.
    for (int frame = 0; frame < 80 && !hasSent(); ++frame) engine::step(10ms);
    answer(R"({"Id": "a"})", R"({"Stat": 0, "NewTaskList": [{"Id": "b", "TaskId": 2, "RowId": 1}]})");
    ASSERT_TRUE(closeAwards);

    bar->update();
    const auto goalX = [&bar] {
        for (const auto& text : objectsUnder<display::TextObject>(bar)) {
            if (text->text() == "新任务") return text->contentBounds().xMin;
        }
        return -1.0;
    };
    engine::step(10ms);
    const double resting = goalX();
    closeAwards();
    EXPECT_DOUBLE_EQ(goalX(), resting - 350);
    // One millisecond short of the 300 the text must still be left of its place, which pins the
    // duration from both sides.
    engine::step(299ms);
    EXPECT_LT(goalX(), resting);
    engine::step(1ms);
    EXPECT_DOUBLE_EQ(goalX(), resting);
    display::remove(bar);
}

}  // namespace
