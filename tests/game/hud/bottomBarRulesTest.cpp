#include <gtest/gtest.h>

#include "game/common/weatherMod.h"
#include "game/hud/mapScenes.h"
#include "platform/scene.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/buttons.h"

namespace {

class BottomBarRules : public CommonScreenTest {
protected:
    void SetUp() override {
        CommonScreenTest::SetUp();
        weatherMod::forget();
        // As in the game, the scene that is left goes with its HUD.
        scenes::setRecycleOnSceneChange(true);
    }

    void TearDown() override {
        scenes::setRecycleOnSceneChange(false);
        weatherMod::forget();
        CommonScreenTest::TearDown();
    }
};

// Leaving the city, the switch stops the weather half a second after its press. The city's own hiding has stopped
// it already, so a weather opened again in between shows when the switch's stop comes.
TEST_F(BottomBarRules, TheSwitchStopsTheWeatherHalfASecondAfterLeavingTheCity) {
    scenes::gotoScene(mapScenes::home);
    wait(3s);
    ASSERT_TRUE(weatherMod::current());
    const auto toWorld = shown("btn_main_world");
    ASSERT_EQ(toWorld.size(), 1U);
    // Pressed as the tutorial's veil over the new city lets it be.
    const auto button = toWorld.front()->parent().as<myWidget::ImageButtonObject>();
    ASSERT_TRUE(button);
    button->onRelease();
    wait(300ms);
    ASSERT_EQ(scenes::currentName(), mapScenes::world);
    EXPECT_FALSE(weatherMod::current());
    weatherMod::open({display::newGroup(), display::newGroup(), display::newGroup()}, weatherMod::Kind::sun);
    wait(186ms);
    EXPECT_TRUE(weatherMod::current());
    wait(20ms);
    EXPECT_FALSE(weatherMod::current());
}

}  // namespace
