#include <gtest/gtest.h>

#include "game/hud/mainUiMod.h"
#include "game/hud/mapScenes.h"
#include "tests/game/common/screenTest.h"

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

}  // namespace
