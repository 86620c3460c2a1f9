#include <set>

#include "game/common/sectChooser.h"
#include "platform/input.h"
#include "platform/tweenWatch.h"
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

// Fifteen blue sparks join one every 100 ms; each starts at a whole point, x 50 to 590 and y 400 to 1166, rises 40
// while squashing to half its height in 400 to 600 ms, then 20 more, slowing, in 800 to 900 ms, and starts again.
TEST_F(SectSwipe, BlueSparksRiseInTwoStepsAndStartAgain) {
    struct Made {
        Object spark;
        Point from;
        tween::Options values;
    };
    std::vector<Made> made;
    tween::setStartListener([&made](const Object& object, const tween::Options& options, bool) {
        if (options.y) made.push_back({object, object->position(), options});
    });
    gameUiMod2::createRoleImgView(globalGroup());
    const auto sparks = [&made] {
        std::set<const display::DisplayObject*> distinct;
        for (const auto& each : made) distinct.insert(each.spark.get());
        return distinct.size();
    };
    wait(550ms);
    const auto early = sparks();
    wait(500ms);
    EXPECT_EQ(sparks(), early + 5);
    wait(8s);
    tween::setStartListener({});
    EXPECT_EQ(sparks(), 15u);
    int firsts = 0;
    int seconds = 0;
    for (const auto& [spark, from, values] : made) {
        if (values.yScale) {
            ++firsts;
            EXPECT_EQ(from.x, std::round(from.x));
            EXPECT_EQ(from.y, std::round(from.y));
            EXPECT_GE(from.x, 50);
            EXPECT_LE(from.x, 590);
            EXPECT_GE(from.y, 400);
            EXPECT_LE(from.y, 1166);
            EXPECT_EQ(*values.y, from.y - 40);
            EXPECT_EQ(values.yScale, 0.5);
            EXPECT_GE(values.time, 400ms);
            EXPECT_LE(values.time, 600ms);
        } else {
            ++seconds;
            EXPECT_EQ(*values.y, from.y - 20);
            EXPECT_EQ(values.easing, easing::outQuad);
            EXPECT_GE(values.time, 800ms);
            EXPECT_LE(values.time, 900ms);
        }
    }
    EXPECT_GT(firsts, 30);
    EXPECT_GT(seconds, 30);
}

}  // namespace
