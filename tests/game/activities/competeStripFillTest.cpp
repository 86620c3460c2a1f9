#include <fmt/format.h>

#include "core/globals.h"
#include "game/activities/model/competeRecords.h"
#include "game/activities/screens/competeDetail.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/texture.h"
#include "tests/support/requestTest.h"

namespace {

using CompeteStripFill = RequestTest;

void settle(int frames = 10) {
    for (int frame = 0; frame < frames; ++frame) engine::step(50ms);
}

// The strip's fill shows the ratio of the bar's width from its left: the mask over it spans the bar and ends where
// the ratio does. Thresholds 100, 300 and 600: 200 points fill half, 450 five sixths, and 900 the whole bar.
TEST_F(CompeteStripFill, TheFillShowsTheRatioOfTheBarFromTheLeft) {
    const std::pair<int, double> cases[] = {{200, 0.5}, {450, 5.0 / 6}, {900, 1.0}};
    const auto record = fromJson<CompeteRecord>(
        fmt::format(R"({{"Id": 7, "Name": "武林争锋", "IsAllianceActivity": 0, "EndTime": "{}"}})", in(3600)));
    for (const auto& [points, ratio] : cases) {
        SCOPED_TRACE(points);
        const auto board = competeDetailDialog::create(CompeteKind::competition, record);
        settle(8);
        answer(R"({"actionId": 11211, "ActivityId": 7})",
               fmt::format(R"({{"Stat": 0, "Point": {}, "PointList": [100, 300, 600]}})", points));
        settle();
        Object fill;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == "assets/unpack/progress_bar/bar_compete.png") fill = item.object;
        }
        ASSERT_TRUE(fill);
        ASSERT_TRUE(fill->mask());
        const double width = fill->width();
        const double maskWidth = fill->mask()->size.width * fill->maskScaleX;
        EXPECT_NEAR(maskWidth, width, 0.5);
        EXPECT_NEAR(fill->maskX + maskWidth / 2, -width / 2 + ratio * width, 0.5);
        display::remove(board);
    }
}

}  // namespace
