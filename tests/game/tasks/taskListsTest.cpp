/*
 * Measures the laid-out task screens in the display tree instead of asking the model: the room
 * under the last card of a list, the length of a progress bar and the size of the detail popup.
 * Each test builds the screen from loaded records, lets the engine run where the layout needs it,
 * and searches the objects for what it measures.
 */
#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "core/globals.h"
#include "game/tasks/model/taskRecords.h"
#include "game/tasks/screens/missionTabs.h"
#include "game/tasks/screens/taskParts.h"
#include "platform/inspect.h"
#include "platform/scrollView.h"
#include "tests/support/modelTest.h"

namespace {

using namespace runtime::data;

class TaskLists : public ModelTest {
protected:
    /// Scrolled to its end, how far the backing of the lowest card stands above the view's foot.
    static double roomAfterTheLast(const Group& tab) {
        widget::ScrollViewObject* list = nullptr;
        // Walks the tree depth first and stops at the first scroll view; it is a std::function
        // because it calls itself.
        const std::function<void(const Object&)> find = [&](const Object& object) {
            if (list) return;
            if (auto* view = dynamic_cast<widget::ScrollViewObject*>(object.get())) {
                list = view;
                return;
            }
            if (const auto group = object.as<display::GroupObject>()) {
                for (const auto& child : group->children()) find(child);
            }
        };
        find(tab);
        // A tab without a list gives -1, which cannot pass for the expected 30.
        if (!list) return -1;
        // The jump takes no time, but one engine step follows so that the bounds are read after
        // the list has moved.
        list->scrollTo(widget::Edge::bottom, 0ms);
        engine::step(10ms);
        Object last;
        // y grows downwards, so the card with the greatest y is the lowest. The list must hold at
        // least one card, as last is used unchecked below.
        for (const auto& card : list->content()->children()) {
            if (!last || card->y > last->y) last = card;
        }
        const auto backing = last.as<display::GroupObject>()->children().front();
        return list->contentBounds().yMax - backing->contentBounds().yMax;
    }

    static std::string records(int count, int firstTaskId) {
        std::string made;
        for (int i = 0; i < count; ++i) {
            // The task ids repeat after four: seven records from 1 get 1, 2, 3, 4, 1, 2, 3, so a
            // table of four rows serves a list of any length. The doubled braces are how fmt
            // writes a single one.
            made += fmt::format(R"({}{{"Id": "t{}", "TaskId": {}, "Status": 0, "CProgress": [[0, 1]]}})", i ? "," : "",
                                i, firstTaskId + i % 4);
        }
        return "[" + made + "]";
    }
};

// Both task lists end 30 points below their last card, however many cards they hold.
TEST_F(TaskLists, EndThirtyPointsBelowTheirLastCard) {
    Role.RoleLevel = 99;
    load(TbDailyTask, records(7, 1));
    const auto daily = dailyMissionDialog::create(display::newGroup(globalGroup()));
    EXPECT_NEAR(roomAfterTheLast(daily), 30, 0.5);

    table("TcHomeTask", R"([{"Id": 1, "RowId": 3, "TaskComment": "a"}, {"Id": 2, "RowId": 3, "TaskComment": "b"},
                            {"Id": 3, "RowId": 3, "TaskComment": "c"}, {"Id": 4, "RowId": 3, "TaskComment": "d"}])");
    load(TbHomeTask, records(6, 1));
    const auto home = factionMissionDialog::create(display::newGroup(globalGroup()));
    EXPECT_NEAR(roomAfterTheLast(home), 30, 0.5);
}

// A home task's detail draws its progress on the same 235-point green bar as the task lists do.
TEST_F(TaskLists, TheDetailOfAHomeTaskFillsTheLongGreenBar) {
    const auto detail = awardDialog::create(display::newGroup(globalGroup()),
                                            {.status = enums::taskStatus::DOING, .ProgressSet = {{{3, 3}}}});
    double longest = 0;
    // Keeps the widest image drawn from the green bar's texture. With a progress of 3 of 3 the
    // fill has its full length, so its width is that of the whole bar.
    const std::function<void(const Object&)> measure = [&](const Object& object) {
        if (const auto image = object.as<display::ImageObject>()) {
            const auto& texture = image->frame().texture;
            if (texture && texture->path().ends_with("bar_green.png")) longest = std::max(longest, image->width());
        }
        if (const auto group = object.as<display::GroupObject>()) {
            for (const auto& child : group->children()) measure(child);
        }
    };
    measure(detail);
    EXPECT_EQ(longest, 235);
}

// The detail of a task opens in a bubble popup 500 high, which is 584 wide whatever width its caller asks.
TEST_F(TaskLists, ADetailOpensInABoxOf584By500) {
    taskParts::showDetail(display::newGroup(globalGroup()), "t", display::newGroup());
    for (int frame = 0; frame < 100; ++frame) engine::step(10ms);
    std::optional<Bounds> box;
    for (const auto& item : inspect::visibleItems()) {
        if (!item.name.ends_with("box_popup_1.png")) continue;
        // Several visible items may carry the popup's image, so the box is the union of their
        // bounds.
        box = box ? box->united(item.bounds) : item.bounds;
    }
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->width(), 584, 0.5);
    EXPECT_NEAR(box->height(), 500, 0.5);
}

}  // namespace
