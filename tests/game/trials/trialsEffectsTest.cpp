/*
 * Pins the timing and end positions of three trials effects: the clouds that cover a chapter
 * change, the chapter scroll and the guide arrow. A TweenLog made before each effect records the
 * tweens it starts, so targets, delays and easing are read from the log, while short waits on
 * either side of a deadline check when callbacks run and objects go. The effects belong to
 * trialsUi and not to the test, so the fixture cleans up what may outlive it.
 */
#include <gmock/gmock.h>

#include "game/trials/screens/trialsUi.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"
#include "tests/support/tweenLog.h"

namespace {

class TrialsEffects : public CommonScreenTest {
protected:
    // The clouds stay after a hide and the arrow is handed out again on a second call, so both are
    // dropped here, before the base fixture tears down the screen.
    void TearDown() override {
        trialsUi::trialsChangeEffectClean();
        trialsUi::cleanDownArrow();
        CommonScreenTest::TearDown();
    }

    // Matches the end of the name, and skips images that have none.
    static std::vector<Image> imagesNamed(const Object& root, std::string_view ending) {
        std::vector<Image> found;
        for (const auto& image : objectsUnder<display::ImageObject>(root)) {
            const auto names = inspect::namesUnder(image, 1);
            if (!names.empty() && names.front().name.ends_with(ending)) found.push_back(image);
        }
        return found;
    }
};

// The clouds close in 100 ms after 100 ms, easing out, and part again in 100 ms after half a second.
TEST_F(TrialsEffects, TheCloudsCloseAndPartOnTheirTimes) {
    const TweenLog log;
    int covered = 0;
    trialsUi::trialsChangeEffectShow([&] { ++covered; });
    const auto clouds = imagesNamed(globalGroup(), "cloud_left");
    ASSERT_EQ(clouds.size(), 2U);
    // Both clouds carry the same picture name, so only the half turn tells them apart, whichever
    // of them was made first.
    const auto turned = clouds[0]->rotation == 180 ? clouds[0] : clouds[1];
    const auto upright = clouds[0]->rotation == 180 ? clouds[1] : clouds[0];
    EXPECT_DOUBLE_EQ(upright->rotation, 0);
    for (const auto& cloud : clouds) EXPECT_DOUBLE_EQ(cloud->xScale, 16);
    EXPECT_DOUBLE_EQ(turned->x, SCREEN_W + 1200);
    EXPECT_DOUBLE_EQ(turned->y, -900);
    EXPECT_DOUBLE_EQ(upright->x, -1200);
    EXPECT_DOUBLE_EQ(upright->y, SCREEN_H + 900);
    const struct {
        Image cloud;
        double x;
        double y;
    } closing[] = {{turned, SCREEN_W + 600, -100}, {upright, -600, SCREEN_H + 100}};
    for (const auto& [cloud, x, y] : closing) {
        const auto made = log.on(cloud);
        ASSERT_EQ(made.size(), 1U);
        expectTween(made[0], {.time = 100ms, .delay = 100ms, .x = x, .y = y, .easing = easing::outSine});
    }
    // A nearly clear mask takes the touches while the clouds are about.
    const auto masks = objectsUnder<display::ShapeObject>(globalGroup());
    ASSERT_EQ(masks.size(), 1U);
    EXPECT_DOUBLE_EQ(masks[0]->alpha, 0.01);
    // The closing ends at 100 + 100 = 200 ms; the checks at 196 and 204 ms lie on either side of
    // it.
    wait(196ms);
    EXPECT_EQ(covered, 0);
    wait(8ms);
    EXPECT_EQ(covered, 1);

    int gone = 0;
    EXPECT_FALSE(trialsUi::trialsChangeEffectHide([&] { ++gone; }));
    const struct {
        Image cloud;
        double x;
        double y;
    } parting[] = {{turned, -1900, SCREEN_H + 1900}, {upright, SCREEN_W + 1900, -1900}};
    for (const auto& [cloud, x, y] : parting) {
        const auto made = log.on(cloud);
        // The log still holds the closing tween as the first entry, so the parting one is the
        // second.
        ASSERT_EQ(made.size(), 2U);
        expectTween(made[1], {.time = 100ms, .delay = 500ms, .x = x, .y = y});
    }
    // Delay and run add up to 600 ms; the callback and the removal of the mask must fall between
    // 596 and 604 ms.
    wait(596ms);
    EXPECT_EQ(gone, 0);
    EXPECT_FALSE(masks[0]->isRemoved());
    wait(8ms);
    EXPECT_EQ(gone, 1);
    EXPECT_TRUE(masks[0]->isRemoved());
    // The clouds stay, off screen, for the next cover.
    EXPECT_FALSE(turned->isRemoved());
    EXPECT_FALSE(upright->isRemoved());
}

// The scroll drops into place from 970 above in 300 ms after its delay; until then a tap does not close it.
TEST_F(TrialsEffects, TheChapterScrollUnrollsBeforeATapClosesIt) {
    const TweenLog log;
    const auto scroll = trialsUi::createChapterInfo(4, 200ms);
    const auto pictures = imagesNamed(scroll, "trials_chapter_describe4.jpg");
    ASSERT_EQ(pictures.size(), 1U);
    const auto rods = imagesNamed(scroll, "trials_scroll_top");
    ASSERT_EQ(rods.size(), 2U);
    const auto masks = objectsUnder<uiMod::MaskObject>(scroll);
    ASSERT_FALSE(masks.empty());
    EXPECT_DOUBLE_EQ(masks.front()->alpha, 0.7);
    const auto picture = pictures.front();
    // Read before any frame has run, so this is where the lower rod starts. Its target lies 970
    // further down, the same way the picture travels from -970 to 0, which keeps the two together.
    const double restY = rods[1]->y;
    EXPECT_DOUBLE_EQ(picture->y, -970);
    const auto drop = log.on(picture);
    ASSERT_EQ(drop.size(), 1U);
    EXPECT_EQ(drop[0].values.time, 300ms);
    EXPECT_EQ(drop[0].values.delay, 200ms);
    EXPECT_EQ(drop[0].values.y, 0);
    const auto rodDrop = log.on(rods[1]);
    ASSERT_EQ(rodDrop.size(), 1U);
    EXPECT_EQ(rodDrop[0].values.time, 300ms);
    EXPECT_EQ(rodDrop[0].values.delay, 200ms);
    EXPECT_DOUBLE_EQ(*rodDrop[0].values.y - restY, 970);
    EXPECT_DOUBLE_EQ(rods[0]->y - (HALF_H - picture->height() / 2), 0);
    // The drop ends at 200 + 300 = 500 ms. This tap comes before that and must change nothing; the
    // second one comes after about 520 ms and closes the scroll.
    tap();
    wait(400ms);
    EXPECT_FALSE(scroll->isRemoved());
    wait(120ms);
    tap();
    EXPECT_TRUE(scroll->isRemoved());
}

// The arrow points down and bobs 20 points down and back, a second each way, for ever; it is made once.
TEST_F(TrialsEffects, TheGuideArrowBobsForEver) {
    const TweenLog log;
    const auto arrow = trialsUi::getDownArrow();
    EXPECT_EQ(trialsUi::getDownArrow(), arrow);
    const auto pictures = imagesNamed(arrow, "arrow_level_up");
    ASSERT_EQ(pictures.size(), 1U);
    EXPECT_DOUBLE_EQ(pictures[0]->rotation, 90);
    const auto bob = log.on(pictures[0]);
    ASSERT_EQ(bob.size(), 1U);
    // Zero iterations means repeating without end. The waits below follow one and a quarter
    // rounds: 20 after one second, back at 0 after two, and 10 halfway down again after two and a
    // half.
    EXPECT_EQ(bob[0].values.iterations, 0);
    EXPECT_EQ(bob[0].values.tag, "trialsDownArrow");
    EXPECT_EQ(bob[0].values.y, 20);
    wait(1000ms);
    EXPECT_NEAR(pictures[0]->y, 20, 0.05);
    wait(1000ms);
    EXPECT_NEAR(pictures[0]->y, 0, 0.05);
    wait(500ms);
    EXPECT_NEAR(pictures[0]->y, 10, 0.05);

    // Removing the arrow's group keeps the chapter and section it was set to; only cleanDownArrow
    // forgets those as well.
    trialsUi::setDownArrow(3, 7);
    trialsUi::cleanDownArrowGroup();
    EXPECT_TRUE(arrow->isRemoved());
    ASSERT_TRUE(trialsUi::getDownArrowChapterSection());
    EXPECT_EQ(trialsUi::getDownArrowChapterSection()->chapter, 3);
    trialsUi::cleanDownArrow();
    EXPECT_FALSE(trialsUi::getDownArrowChapterSection());
}

}  // namespace
