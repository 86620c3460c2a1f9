#include <gtest/gtest.h>

#include "game/hud/mainUiMod.h"
#include "game/hud/mapScenes.h"
#include "game/rules/numberText.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/labels.h"

namespace {

using HudFrame = CommonScreenTest;

TEST_F(HudFrame, TheTopBarSlidesUpByItsOwnDistance) {
    const auto hud = mainUiMod::createMainUi({.parent = display::newGroup()});
    const auto topBar = hud->child(1);
    mainUiMod::mainUiDynEffect(true);
    wait(400ms);
    EXPECT_EQ(topBar->y, -150);
    mainUiMod::mainUiDynEffect(false);
    wait(400ms);
    EXPECT_EQ(topBar->y, 0);
    mainUiMod::clean();
}

TEST_F(HudFrame, TheIngotsUnderTheRechargeButtonAreAPlainText) {
    role.GameGold = 76543;
    // Outside the two main maps the top bar is hidden.
    mainUiMod::createMainUi({.parent = display::newGroup()})->child(1)->isVisible = true;
    wait(50ms);
    const auto ingots = shown(logicMod::transNum(role.GameGold));
    ASSERT_FALSE(ingots.empty());
    for (const auto& text : ingots) EXPECT_FALSE(text.as<uiMod::StrokeTextObject>());
    mainUiMod::clean();
}

}  // namespace
