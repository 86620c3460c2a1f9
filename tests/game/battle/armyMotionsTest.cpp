// The easings and the last steps of an army's marks: the damage number rises with an exponential ease-out, falls
// back with an ease-in and drifts away fading; the sidestep of a dodge eases out both ways.
#include "game/battle/screens/armyGroup.h"
#include "game/battle/screens/playback.h"
#include "platform/tweenWatch.h"
#include "tests/ui/media/stageTest.h"

namespace {

using namespace battleUiUtils;
using battle::Side;

class ArmyMotions : public StageTest {
protected:
    void SetUp() override {
        tween::setStartListener(
            [this](const Object& object, const tween::Options& options, bool) { made.emplace_back(object, options); });
    }

    void TearDown() override {
        tween::setStartListener({});
        setPlayMultiple(1);
        StageTest::TearDown();
    }

    ArmyGroup place(Side side) {
        return display::make<ArmyGroupObject>(view, ArmyGroupOptions{side, {1, 10, 1}, 0, view});
    }

    std::vector<tween::Options> madeOn(const Object& object) const {
        std::vector<tween::Options> found;
        for (const auto& [target, options] : made) {
            if (target == object) found.push_back(options);
        }
        return found;
    }

    std::vector<std::pair<Object, tween::Options>> made;
};

TEST_F(ArmyMotions, TheDamageNumberRisesFallsAndDriftsAway) {
    const ArmyGroup army = place(Side::A);
    const std::size_t before = view->numChildren();
    army->showBeAttack({.pos = 1, .damage = 42});
    ASSERT_GT(view->numChildren(), before);
    const auto number = view->child(before).as<display::GroupObject>();
    ASSERT_TRUE(number);
    EXPECT_DOUBLE_EQ(number->alpha, 0.01);
    EXPECT_DOUBLE_EQ(number->xScale, 0.5);
    wait(1200ms);
    const auto steps = madeOn(number);
    ASSERT_EQ(steps.size(), 3U);
    EXPECT_EQ(steps[0].easing, easing::outExpo);
    EXPECT_EQ(steps[1].easing, easing::inExpo);
    EXPECT_EQ(steps[2].easing, easing::linear);
    EXPECT_EQ(steps[2].time, 400ms);
    EXPECT_EQ(steps[2].delay, 400ms);
    EXPECT_EQ(steps[2].y, army->y - 115);
    EXPECT_EQ(steps[2].alpha, 0);
    for (const auto& step : steps) EXPECT_EQ(step.tag, "battle");
    // Gone once it has faded: 100 + 200 + 400 + 400 ms.
    EXPECT_TRUE(number->isRemoved());
}

TEST_F(ArmyMotions, TheMissMarkSwellsAndTheSidestepEasesOutBothWays) {
    const ArmyGroup army = place(Side::B);
    const auto body = army->child(0).as<display::GroupObject>();
    army->showDodge();
    const Object mark = view->child(view->numChildren() - 1);
    wait(800ms);
    // The "miss" mark's first swell eases out; the rest are even.
    const auto swells = madeOn(mark);
    ASSERT_EQ(swells.size(), 4U);
    EXPECT_EQ(swells[0].easing, easing::outExpo);
    for (std::size_t index = 1; index < swells.size(); ++index) EXPECT_EQ(swells[index].easing, easing::linear);
    const auto steps = madeOn(body);
    ASSERT_EQ(steps.size(), 2U);
    for (const auto& step : steps) EXPECT_EQ(step.easing, easing::outExpo);
    EXPECT_EQ(steps[0].scale, 0.8);
    EXPECT_EQ(steps[1].scale, 1);
}

}  // namespace
