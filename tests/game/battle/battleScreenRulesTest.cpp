// The battle screen's draws and cover: an even draw chooses the forest and an odd one the peach grove; the speed
// label's digits stand at one and a half times their size; nothing under the screen hears a touch.
#include <map>

#include "base/random.h"
#include "game/battle/screens/battleDialog.h"
#include "game/battle/screens/playback.h"
#include "game/battle/screens/scenery.h"
#include "game/battle/screens/speedControl.h"
#include "platform/shapes.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"

namespace {

using BattleScreenRules = CommonScreenTest;

TEST_F(BattleScreenRules, AnEvenDrawChoosesTheForest) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        rng::seed(seed);
        const int draw = rng::between(1, 100);
        rng::seed(seed);
        const auto scenery = display::make<battleDialog::SceneryObject>(globalGroup());
        EXPECT_EQ(scenery->backgroundPath(), draw % 2 == 0 ? "assets/unpack/bg/battle_scene_forest.jpg"
                                                           : "assets/unpack/bg/battle_scene_peach.jpg");
        scenery->removeSelf();
    }
}

TEST_F(BattleScreenRules, TheSpeedDigitsStandAtOneAndAHalf) {
    battleUiUtils::setPlayMultiple(1);
    const Group control = battleDialog::createSpeedControl(display::newGroup());
    wait(10ms);
    const auto digits = objectsUnder<display::ImageObject>(control);
    ASSERT_FALSE(digits.empty());
    for (const Image& digit : digits) EXPECT_DOUBLE_EQ(digit->contentBounds().width(), 1.5 * digit->width());
}

TEST_F(BattleScreenRules, TouchesNeverReachWhatLiesUnderTheScreen) {
    const auto below = display::newRect(globalGroup(), SCREEN_CENTER, SCREEN_SIZE, Color::white());
    int touched = 0;
    below->onTouch([&touched](const TouchEvent&) { ++touched; });
    battleDialog::BattleParams params;
    params.setup.A.armys = {{1, 10, 1}};
    params.setup.B.armys = {{2, 10, 1}};
    const auto screen = battleDialog::create(params);
    wait(10ms);
    for (const Point at : {Point{HALF_W, HALF_H}, Point{30, 30}, Point{SCREEN_W - 30, HALF_H + 300}}) tap(at);
    EXPECT_EQ(touched, 0);
}

// Plate A stands at the top left on "name_bg_1"; plate B at the top right on "name_bg_2", its power's backing
// turned over.
TEST_F(BattleScreenRules, ThePlatesStandMirroredAtTheTopCorners) {
    battleDialog::BattleParams params;
    params.setup.A.armys = {{1, 10, 1}};
    params.setup.B.armys = {{2, 10, 1}};
    const auto screen = battleDialog::create(params);
    wait(10ms);
    std::map<std::string, Image> pictures;
    for (const Image& image : objectsUnder<display::ImageObject>(screen)) {
        for (const char* name : {"name_bg_1", "name_bg_2", "fight_power_bg"}) {
            if (!image->frame().name.ends_with(name)) continue;
            const bool isLeft = image->contentBounds().center().x < HALF_W;
            pictures[std::string(name) + (isLeft ? " left" : " right")] = image;
        }
    }
    ASSERT_TRUE(pictures.contains("name_bg_1 left"));
    ASSERT_TRUE(pictures.contains("name_bg_2 right"));
    ASSERT_TRUE(pictures.contains("fight_power_bg left"));
    ASSERT_TRUE(pictures.contains("fight_power_bg right"));
    EXPECT_EQ(pictures.size(), 4U);
    EXPECT_DOUBLE_EQ(pictures["fight_power_bg left"]->xScale, 1);
    EXPECT_DOUBLE_EQ(pictures["fight_power_bg right"]->xScale, -1);
    EXPECT_LT(pictures["name_bg_1 left"]->contentBounds().center().y, HALF_H);
}

}  // namespace
