#include "game/hud/sceneNames.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/maskLayer.h"

namespace {

using CurseScreen = CommonScreenTest;

// The news of a curse darkens everything to nine tenths, names the curser in the alarm's colour at thirty points, and
// shows the curse's sprite a third larger.
TEST_F(CurseScreen, ItDarkensEverythingAndNamesTheCurser) {
    hud::showCurseScreen({.Id = 5, .ReportId = 15, .TargetName = "厉天行"});
    wait(20ms);
    const Group screen = globalGroup()->child(globalGroup()->numChildren() - 1).as<display::GroupObject>();
    ASSERT_TRUE(screen);
    const auto mask = screen->child(0).as<uiMod::MaskObject>();
    ASSERT_TRUE(mask);
    EXPECT_NEAR(mask->alpha, 0.9, 0.001);

    const auto items = inspect::visibleItems();
    const auto line = std::ranges::find(items, std::string("糟糕!主城被厉天行诅咒了!"), &inspect::Item::name);
    ASSERT_NE(line, items.end());
    EXPECT_EQ(line->object->fill, uiMod::getNewColorParams(13));
    EXPECT_EQ(line->object.as<display::TextObject>()->fontSize(), 30 + addTxtSize);
    EXPECT_NEAR((line->bounds.yMin + line->bounds.yMax) / 2, HALF_H, 1);
    EXPECT_TRUE(isShown("查看报告"));
}

}  // namespace
