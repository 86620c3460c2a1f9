/*
 * Checks the coordinate links, the pointing finger, the red badges and the stone button by acting
 * on them and then reading what the player would see. The suite names are aliases of one fixture,
 * which lends them touch, wait and the calls counter that counter() listeners raise. The finger
 * and HUD tests enter an empty scene first, so that a current scene of their own surrounds what
 * they create.
 */
#include "game/common/convertMod.h"

#include "game/common/refreshRedPointMod.h"
#include "game/common/smallWidgets.h"
#include "platform/scene.h"
#include "tests/game/common/screenTest.h"

using Navigation = CommonScreenTest;
using Badges = CommonScreenTest;
using StoneButton = CommonScreenTest;

namespace {

const scenes::Entry<scenes::Scene> entry{"test.common.emptyScene"};

}  // namespace

TEST_F(Navigation, ALinkIsWrittenInItsStyle) {
    using enum convertMod::TileForm;
    for (const auto style : {labelled, comma, point}) convertMod::createSkipPos({.x = 123, .y = 45, .style = style});
    for (const auto* text : {"X:123 Y:45", "123, 45", "123. 45"}) EXPECT_TRUE(isShown(text));
}

TEST_F(Navigation, ADraggedLinkLeadsNowhere) {
    convertMod::createSkipPos({.x = 123, .y = 45, .listener = counter()});
    // 60 - 10 = 50 points of travel already makes it a drag; the 49 points of the second touch
    // still pass for a tap.
    touch({10, 10}, {60, 10});
    EXPECT_EQ(calls, 0);
    touch({10, 10}, {59, 10});
    EXPECT_EQ(calls, 1);
}

TEST_F(Navigation, TheFingerBobsForASecond) {
    scenes::gotoScene("test.common.emptyScene");
    convertMod::goto_({.absolutePos = Point{300, 400}});
    wait(100ms);
    // Seen 100, 400 and 1020 ms after goto_: 8 above the target's 400, then 10 below it, then
    // gone.
    EXPECT_NEAR(shown("finger").at(0)->y, 392, 0.5);
    wait(300ms);
    EXPECT_NEAR(shown("finger").at(0)->y, 410, 0.5);
    wait(620ms);
    EXPECT_FALSE(isShown("finger"));
}

TEST_F(Badges, CountWhatIsWaiting) {
    const RedBall ball = gameUiMod::createRedBallGroup({});
    runtime::ui.unreadReportNum = 3;
    runtime::mail.unreadNum = 120;
    runtime::ui.unreadBattleMailNum = 2;
    role.HaveTrainReport = 1;
    // 3 reports + 120 mails = 123; the 2 battle mails stay out of the sum.
    refreshRedPointMod::reflashMailRedBall(ball);
    EXPECT_EQ(ball->num, 123);
    refreshRedPointMod::reflashTrialsRedBall(ball);
    EXPECT_EQ(ball->num, gameUiMod::bareRedBall);
    refreshRedPointMod::reflashHelpRedBall(ball);
    EXPECT_FALSE(ball->isVisible);
    // These records are global, so the counts are cleared before another test can read them.
    runtime::ui = {};
    runtime::mail = {};
}

TEST_F(Badges, OnlyTheHudOfTheCurrentSceneIsAsked) {
    scenes::gotoScene("test.common.emptyScene");
    // This HUD has no parent, so it lies outside the current scene and its callback must not run.
    refreshRedPointMod::addMainUi(display::newGroup(), {.reflashAllRedBall = [] { FAIL(); }});
    const Group hud = display::newGroup(scenes::current());
    refreshRedPointMod::addMainUi(hud, {.reflashAllRedBall = counter()});
    refreshRedPointMod::reflashAllRedBall();
    hud->removeSelf();
    refreshRedPointMod::reflashAllRedBall();
    EXPECT_EQ(calls, 1);
}

TEST_F(StoneButton, ActsOnlyOnAReleaseInside) {
    gameUiMod::createStoneButton({.x = 100, .y = 100, .label = "确定", .onRelease = counter()});
    gameUiMod::createStoneButton({.x = 400, .y = 100, .label = "灰色", .isGray = true, .onRelease = counter()});
    // Pressed inside but released 200 points below, so no action; the grey button's tap adds none
    // either.
    touch({100, 100}, {100, 300});
    tap({400, 100});
    EXPECT_EQ(calls, 0);
    tap({100, 100});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown("确定").at(0).as<display::TextObject>()->fontSize(), 22 + addTxtSize);
}
