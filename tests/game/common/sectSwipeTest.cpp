#include "game/common/sectChooser.h"
#include "platform/input.h"
#include "tests/game/common/screenTest.h"

namespace {

class SectSwipe : public CommonScreenTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }

    /// Its alpha with its parents'.
    static double seenAlpha(Object object) {
        double alpha = 1;
        for (; object; object = Object(object->parent())) alpha *= object->alpha;
        return alpha;
    }

    static std::vector<Object> named(std::string_view ending) {
        std::vector<Object> found;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name.ends_with(ending)) found.push_back(item.object);
        }
        return found;
    }
};

// While a finger is on a strip the chosen portrait loses its highlight and the arrows fade out over 400 ms; once it
// has settled the sect on show is chosen again.
TEST_F(SectSwipe, ATouchOnAStripTakesTheHighlightAndFadesTheArrows) {
    gameUiMod2::createRoleImgView(globalGroup());
    wait(50ms);
    ASSERT_EQ(named("sect_frame_chosen").size(), 1u);
    const auto arrows = named("arrow_left");
    ASSERT_EQ(arrows.size(), 2u);
    input::postTouch(TouchPhase::began, {320, 600});
    wait(4ms);
    input::postTouch(TouchPhase::moved, {315, 600});
    wait(200ms);
    EXPECT_TRUE(named("sect_frame_chosen").empty());
    for (const auto& arrow : arrows) EXPECT_NEAR(seenAlpha(arrow), 0.5, 0.02);
    input::postTouch(TouchPhase::ended, {315, 600});
    wait(1200ms);
    EXPECT_EQ(named("sect_frame_chosen").size(), 1u);
    for (const auto& arrow : arrows) EXPECT_DOUBLE_EQ(seenAlpha(arrow), 1);
}

}  // namespace
