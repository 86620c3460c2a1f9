/*
 * Steps the loading scene 1 ms at a time and reads its progress bar and its tip from the display
 * tree. The pace test clears two flags of the global runtime::ui first, since they tell the scene
 * what is already loaded, and puts the whole struct back at the end. Both tests finish with
 * engine::shutDown().
 */
#include "core/runtime/runtime.h"
#include "game/login/sceneNames.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "tests/game/account/accountTest.h"
#include "tests/support/displayTree.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/progressBars.h"

namespace {

using LoadingPace = AccountTest;

// The pictures are loaded one every 10 ms, the bar moving a thirty-second further at each.
TEST_F(LoadingPace, ThePicturesAreLoadedTenMillisecondsApart) {
    const auto shipped = runtime::ui;
    runtime::ui.hasLoadingImg = false;
    runtime::ui.hasLoadPlayerData = false;
    loginScenes::loading.go();
    engine::step(1ms);
    ASSERT_EQ(scenes::currentName(), loginScenes::loading.name);
    const auto bars = objectsUnder<gameUiMod::ProgressBarObject>(scenes::current());
    ASSERT_EQ(bars.size(), 1U);
    // Each round passes 10 ms, enough for one picture: after the third the bar stands at 3 / 32 =
    // 0.09375.
    for (int tenth = 1; tenth <= 12; ++tenth) {
        for (int step = 0; step < 10; ++step) engine::step(1ms);
        EXPECT_DOUBLE_EQ(bars.front()->barScale(), tenth / 32.0) << tenth;
    }
    engine::shutDown();
    runtime::ui = shipped;
}

// Along the bottom edge a half-transparent black strip holds the tip, outlined at 22 and the offset.
TEST_F(LoadingPace, TheTipStandsOutlinedOnAHalfDarkStripAtTheBottom) {
    loginScenes::loading.go();
    engine::step(1ms);
    const auto tips = objectsUnder<uiMod::StrokeTextObject>(scenes::current());
    ASSERT_EQ(tips.size(), 1U);
    EXPECT_EQ(tips.front()->fontSize(), 22 + addTxtSize);
    bool hasStrip = false;
    for (const auto& shape : objectsUnder<display::ShapeObject>(scenes::current())) {
        const auto bounds = shape->boundsInParent();
        // The strip must span the full width, end exactly at the bottom edge and have the tip's
        // position inside it.
        if (shape->fill == Color::black(0.5) && bounds.width() == SCREEN_W && bounds.yMax == SCREEN_H &&
            bounds.contains(tips.front()->position())) {
            hasStrip = true;
        }
    }
    EXPECT_TRUE(hasStrip);
    engine::shutDown();
}

}  // namespace
