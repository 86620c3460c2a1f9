#include "game/rules/runtimeLookups.h"
#include "game/services/sceneNames.h"
#include "platform/scrollView.h"
#include "tests/game/common/screenTest.h"

namespace {

using HospitalList = CommonScreenTest;

TEST_F(HospitalList, TheLastRowStandsClearOfTheListsBottomOnceScrolledTo) {
    load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "RepairCount": 5}, {"DiscipleType": 2, "RepairCount": 5},
        {"DiscipleType": 3, "RepairCount": 5}, {"DiscipleType": 4, "RepairCount": 5}, {"DiscipleType": 5, "RepairCount": 5},
        {"DiscipleType": 6, "RepairCount": 5}, {"DiscipleType": 7, "RepairCount": 5}, {"DiscipleType": 8, "RepairCount": 5}])");
    const auto screen = hospitalListDialog::create(display::newGroup(), [] {});
    Shared<widget::ScrollViewObject> list;
    for (const auto& child : screen->children()) {
        if (const auto view = child.as<widget::ScrollViewObject>()) list = view;
    }
    ASSERT_TRUE(list);
    list->scrollTo(widget::Edge::bottom, 0ms);
    wait(100ms);
    double lowest = 0;
    for (const auto& row : shown("box_list")) lowest = std::max(lowest, row->contentBounds().yMax);
    // The list ends at 880, where its divider stands.
    EXPECT_LE(lowest, 870);
    EXPECT_GT(lowest, 860);
}

}  // namespace
