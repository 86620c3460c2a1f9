#include <fmt/format.h>

#include "core/globals.h"
#include "game/activities/model/competeRecords.h"
#include "game/activities/screens/competeDetail.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/shapes.h"
#include "tests/support/requestTest.h"

namespace {

using CompeteOwnPointsBox = RequestTest;

void settle(int frames = 10) {
    for (int frame = 0; frame < frames; ++frame) engine::step(50ms);
}

Point centreOf(const std::string& name) {
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == name) return item.bounds.center();
    }
    ADD_FAILURE() << name << " is not shown";
    return {};
}

/// The visible shapes under the board, narrower than half the screen, whose bounds on screen hold both points.
int boxesAround(const Group& board, Point first, Point second) {
    int found = 0;
    display::forEachLeaf(board, [&](display::DisplayObject& leaf) {
        const auto* shape = dynamic_cast<const display::ShapeObject*>(&leaf);
        if (!shape || !shape->isVisible || shape->fill.a <= 0) return;
        const auto bounds = shape->contentBounds();
        if (bounds.width() < HALF_W && bounds.contains(first) && bounds.contains(second)) ++found;
    });
    return found;
}

// An alliance competition sets the player's own points in a box of their own: the label and the points below it.
TEST_F(CompeteOwnPointsBox, AnAllianceCompetitionBoxesThePlayersOwnPoints) {
    const auto record = fromJson<CompeteRecord>(
        fmt::format(R"({{"Id": 7, "Name": "群雄逐鹿", "IsAllianceActivity": 1, "EndTime": "{}"}})", in(3600)));
    const auto board = competeDetailDialog::create(CompeteKind::competition, record);
    settle(8);
    answer(R"({"actionId": 11212, "ActivityId": 7})",
           R"({"Stat": 0, "AlliancePoint": 250000, "MyPoint": 1234, "PointList": [100]})");
    settle();
    EXPECT_EQ(boxesAround(board, centreOf("我的积分 : "), centreOf("1234")), 1);
    display::remove(board);
}

}  // namespace
