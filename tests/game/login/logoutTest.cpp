/*
 * Logs out once while a notice, a looping skeleton, the clouds of a scene change and a tween are
 * all alive. Two hooks called during the logout are replaced by probes, and each probe writes down
 * what is still shown or running. The order of the teardown is then read from the words that have
 * dropped out of one snapshot to the next.
 */
#include "game/dungeon/model/localDungeonView.h"
#include "game/login/model/loginMod.h"
#include "game/tasks/model/guideView.h"
#include "platform/inspect.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "tests/core/coreTest.h"
#include "ui/media/spineMod.h"
#include "ui/widgets/noticeMod.h"
#include "ui/widgets/sceneChange.h"

namespace {

class Logout : public CoreTest {
protected:
    void TearDown() override {
        // The probes hold references to locals of the finished test, so the hooks must be wired
        // anew before anything calls them again.
        hookWiring::wireAll();
        CoreTest::TearDown();
    }
};

const scenes::Entry<scenes::Scene> behindTheClouds{"test.logout.behindClouds"};

bool shows(std::string_view name) {
    return std::ranges::count(inspect::visibleItems(), name, &inspect::Item::name) > 0;
}

// The features come down in their order (the notice, the guide, the skeletons, the clouds, the prologue), and the
// tweens only after them all, with the timers.
TEST_F(Logout, TakesTheFeaturesDownInTheirOrderAndTheTweensAfterThem) {
    const auto view = display::newGroup();
    noticeMod::addNoticeData({.ContentList = {"停服维护公告"}, .PlayTime = 0});
    spineMod::playLooping(view, "smog");
    gameUiMod::changeEffect("test.logout.behindClouds");
    const auto slide = tween::to(display::newRect(view, SCREEN_CENTER, {10, 10}), {.time = 10s, .x = 0});
    // No time passes, so the ten-second tween is still under way at the first look.
    engine::step(0ms);

    std::vector<std::string> seen;
    const auto look = [&](std::string step) {
        step += shows("停服维护公告") ? ", notice" : "";
        step += timer::count() > 0 ? ", skeleton" : "";  // its step is the only timer here
        step += shows("cloud_left") ? ", clouds" : "";
        step += tween::isRunning(slide) ? ", tween" : "";
        seen.push_back(step);
    };
    look("before");
    guideView::remove = [&] { look("guide"); };
    localDungeonView::removeSpeechBox = [&] { look("prologue"); };
    loginMod::handleLogout();
    look("after");

    // The notice is gone by the guide's turn, and the skeleton and clouds by the prologue's. The
    // tween outlives both and is missing only after the logout has returned.
    EXPECT_THAT(seen, testing::ElementsAre("before, notice, skeleton, clouds, tween", "guide, skeleton, clouds, tween",
                                           "prologue, tween", "after"));
}

}  // namespace
