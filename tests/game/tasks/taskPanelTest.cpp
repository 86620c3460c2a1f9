#include "game/tasks/screens/taskPanel.h"

#include "base/heap.h"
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
