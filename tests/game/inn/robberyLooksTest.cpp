#include "core/globals.h"
#include "game/inn/screens/expressUi.h"
#include "platform/shapes.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"
#include "ui/media/sprNewMod.h"

namespace {

using RobberyLooks = CommonScreenTest;

// The robbery is played between two black bars, 420 high, along the top and the bottom edges of the screen.
TEST_F(RobberyLooks, TheRobberyLiesBetweenBlackBarsAlongTheEdges) {
    escortActions::RobReply reply;
    reply.CarType = 2;
    expressUi::showRobAnimation(reply);
    wait(20ms);
    std::vector<Bounds> bars;
    for (const auto& shape : objectsUnder<display::ShapeObject>(globalGroup())) {
        if (shape->fill == Color::black() && shape->contentBounds().height() < SCREEN_H) {
            bars.push_back(shape->contentBounds());
        }
    }
    ASSERT_EQ(bars.size(), 2u);
    for (const auto& bar : bars) EXPECT_DOUBLE_EQ(bar.width(), SCREEN_W);
    std::ranges::sort(bars, {}, &Bounds::yMin);
    EXPECT_DOUBLE_EQ(bars[0].yMin, 0);
    EXPECT_DOUBLE_EQ(bars[0].yMax, 420);
    EXPECT_DOUBLE_EQ(bars[1].yMin, SCREEN_H - 420);
    EXPECT_DOUBLE_EQ(bars[1].yMax, SCREEN_H);
    globalGroup()->removeChildren();
}

// The target's cart drives at (330, 568) at 0.7 of its size; six robbers at 0.32 of theirs gather about (-100, 568)
// at their offsets; the fight, hidden, waits at 1.5 times its size 30 points above the cart.
TEST_F(RobberyLooks, TheCartTheRobbersAndTheFightStandInTheirPlaces) {
    escortActions::RobReply reply;
    reply.CarType = 2;
    expressUi::showRobAnimation(reply);
    wait(20ms);
    const auto cars = objectsUnder<expressUi::DartCarObject>(globalGroup());
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars[0]->position(), (Point{330, HALF_H}));
    EXPECT_DOUBLE_EQ(cars[0]->xScale, 0.7);
    Group gang;
    for (const auto& group : objectsUnder<display::GroupObject>(globalGroup())) {
        if (group->numChildren() == 6 && group->position() == Point{-100, HALF_H}) gang = group;
    }
    ASSERT_TRUE(gang);
    const std::vector<Point> offsets{{0, 0}, {-60, -40}, {-50, 50}, {-70, 10}, {-5, -40}, {-80, -30}};
    std::vector<Point> places;
    for (const Object& robber : gang->children()) {
        places.push_back(robber->position());
        EXPECT_DOUBLE_EQ(robber->xScale, 0.32);
        EXPECT_DOUBLE_EQ(robber->yScale, 0.32);
    }
    EXPECT_EQ(places, offsets);
    std::vector<Shared<sprNewMod::AnimationObject>> fights;
    for (const auto& sprite : objectsUnder<sprNewMod::AnimationObject>(globalGroup())) {
        if (sprite->position() == Point{330, HALF_H - 30}) fights.push_back(sprite);
    }
    ASSERT_EQ(fights.size(), 1u);
    EXPECT_DOUBLE_EQ(fights[0]->xScale, 1.5);
    EXPECT_FALSE(fights[0]->isVisible);
    globalGroup()->removeChildren();
}

}  // namespace
