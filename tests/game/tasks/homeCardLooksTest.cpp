#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "game/tasks/model/taskRecords.h"
#include "game/tasks/screens/missionTabs.h"
#include "platform/inspect.h"
#include "tests/support/modelTest.h"
#include "ui/widgets/colors.h"

namespace {

using namespace runtime::data;

class HomeCardLooks : public ModelTest {
protected:
    /// Opens the home tab on one normal task of that type and progress, and gives what it shows.
    std::vector<inspect::Item> showCard(int taskType, std::vector<ProgressPair> progress, int status = 0) {
        table("TcHomeTask", fmt::format(R"([{{"Id": 1, "RowId": 3, "TaskType": {}, "TaskComment": "c"}}])", taskType));
        load(TbHomeTask, fmt::format(R"([{{"Id": "t1", "TaskId": 1, "Status": {}}}])", status));
        TbHomeTask[0]->CProgress = std::move(progress);
        globalGroup()->removeChildren();
        tab_ = factionMissionDialog::create(display::newGroup(globalGroup()));
        for (int frame = 0; frame < 5; ++frame) engine::step(2ms);
        return inspect::visibleItems();
    }

    static bool shows(const std::vector<inspect::Item>& items, const std::string& text) {
        return std::ranges::find(items, text, &inspect::Item::name) != items.end();
    }

private:
    Group tab_;
};

// A donation task's button reads "捐  献" with two blanks; every other kind of task goes there with "立即前往".
TEST_F(HomeCardLooks, TheButtonNamesADonationApart) {
    const struct {
        int taskType;
        const char* label;
        const char* notShown;
    } cases[] = {{3, "捐  献", "立即前往"}, {1, "立即前往", "捐  献"}, {2, "立即前往", "捐  献"}};
    for (const auto& [taskType, label, notShown] : cases) {
        SCOPED_TRACE(taskType);
        const auto items = showCard(taskType, {{0, 1}});
        EXPECT_TRUE(shows(items, label));
        EXPECT_FALSE(shows(items, notShown));
    }
}

// A progress figure is green once its count reaches what is needed, and red while it is short of it; a task not yet
// counted reads "未完成" in red.
TEST_F(HomeCardLooks, AProgressFigureTurnsGreenOnReachingItsGoal) {
    const struct {
        ProgressPair progress;
        const char* text;
        int colour;
    } cases[] = {{{4, 5}, "4/5", 9}, {{5, 5}, "5/5", 6}, {{6, 5}, "6/5", 6}, {{0, 1}, "0/1", 9}};
    for (const auto& [progress, text, colour] : cases) {
        SCOPED_TRACE(text);
        const auto items = showCard(1, {progress});
        const auto figure = std::ranges::find(items, std::string(text), &inspect::Item::name);
        ASSERT_NE(figure, items.end());
        EXPECT_EQ(figure->object->fill, uiMod::getNewColorParams(colour));
    }
    const auto items = showCard(1, {});
    const auto unset = std::ranges::find(items, std::string("未完成"), &inspect::Item::name);
    ASSERT_NE(unset, items.end());
    EXPECT_EQ(unset->object->fill, uiMod::getNewColorParams(9));
}

// A done card's chest stands on the light "awardBox_light" at 1.1 times its size, turned by 0.5° every 10 ms.
TEST_F(HomeCardLooks, TheLightUnderADoneChestTurnsHalfADegreeEveryTenMilliseconds) {
    const auto items = showCard(1, {{1, 1}}, 1);
    const auto light = std::ranges::find(items, std::string("awardBox_light"), &inspect::Item::name);
    ASSERT_NE(light, items.end());
    EXPECT_DOUBLE_EQ(light->object->xScale, 1.1);
    EXPECT_DOUBLE_EQ(light->object->yScale, 1.1);
    const double before = light->object->rotation;
    for (int tick = 0; tick < 20; ++tick) engine::step(10ms);
    EXPECT_NEAR(light->object->rotation - before, 10, 1e-6);
}

}  // namespace
