#include "core/globals.h"
#include "game/inn/screens/expressUi.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"

namespace {

class RobberySequence : public CommonScreenTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }

    /// The group of the six robbers, which gather about (-100, 568).
    static Group robbers() {
        for (const auto& group : objectsUnder<display::GroupObject>(globalGroup())) {
            if (group->numChildren() == 6 && group->x == -100 && group->y == HALF_H) return group;
        }
        return {};
    }
};

// The robbers run in to x 210 in two seconds once the opening curtain has gone; a cart that gets away drives off to
// x 940 in a second and a half, 1.2 s after the fight began.
TEST_F(RobberySequence, TheRobbersRunInAndTheCartGetsAway) {
    escortActions::RobReply reply;
    reply.CarType = 3;
    reply.NickName = "铁无双";
    expressUi::showRobAnimation(reply);
    const auto gang = robbers();
    ASSERT_TRUE(gang);
    wait(720ms);
    EXPECT_NEAR(gang->x, -100, 20) << "they start as the curtain has gone";
    wait(1960ms);
    EXPECT_LT(gang->x, 209.5);
    EXPECT_GT(gang->x, 150);
    wait(60ms);
    EXPECT_DOUBLE_EQ(gang->x, 210);
    const auto cars = objectsUnder<expressUi::DartCarObject>(globalGroup());
    ASSERT_EQ(cars.size(), 1u);
    const auto car = cars[0];
    EXPECT_FALSE(car->isVisible) << "the fight hides the cart";
    wait(1100ms);
    EXPECT_FALSE(car->isVisible) << "the fight lasts 1.2 s";
    EXPECT_DOUBLE_EQ(car->x, 330);
    wait(120ms);
    EXPECT_TRUE(car->isVisible);
    EXPECT_GT(car->x, 330);
    wait(1380ms);
    EXPECT_LT(car->x, 940);
    EXPECT_GT(car->x, 800);
    wait(120ms);
    EXPECT_DOUBLE_EQ(car->x, 940);
}

}  // namespace
