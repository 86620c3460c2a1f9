#include <gmock/gmock.h>

#include <algorithm>

#include "game/mail/screens/reportDialog.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"

namespace {

using ReportPetBox = RequestTest;

// Under each side's label row stands the box of its pets, clear of the label, with the top seats inside it and the
// side's power under the pets.
TEST_F(ReportPetBox, ThePetBoxStandsUnderItsSideLabelAndHoldsThePets) {
    const auto viewer =
        display::make<reportDialog::ReportViewerObject>(display::newGroup(), reportDialog::ViewerOptions{});
    viewer->insertPetLostInfo({{1, {.BeastType = 3}}, {4, {.BeastType = 1}}}, {{2, {.BeastType = 2}}});
    double labelFoot = 0;
    double boxTop = 1e9;
    double iconTop = 1e9;
    double iconFoot = 0;
    double powerTop = 1e9;
    // The attacker's column, at the left of the middle.
    for (const auto& item : inspect::visibleItems()) {
        if (item.bounds.xMin >= 320) continue;
        if (item.name.ends_with("box_narrow_list.png")) labelFoot = std::max(labelFoot, item.bounds.yMax);
        if (item.name.ends_with("box_popup_content_1.png")) boxTop = std::min(boxTop, item.bounds.yMin);
        if (item.name.ends_with("icon/frame/box_bg.png")) {
            iconTop = std::min(iconTop, item.bounds.yMin);
            iconFoot = std::max(iconFoot, item.bounds.yMax);
        }
        if (item.name == "灵兽战力") powerTop = item.bounds.yMin;
    }
    ASSERT_GT(labelFoot, 0);
    EXPECT_GE(boxTop, labelFoot);
    EXPECT_GE(iconTop, boxTop);
    EXPECT_GE(powerTop, iconFoot);
}

}  // namespace
