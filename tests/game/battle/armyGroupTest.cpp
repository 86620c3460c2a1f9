#include "game/battle/screens/armyGroup.h"

#include "game/battle/screens/attackAnimation.h"
#include "game/battle/screens/playback.h"
#include "platform/sprite.h"
#include "tests/ui/media/stageTest.h"

namespace {

using namespace battleUiUtils;

class ArmyGroupViews : public StageTest {
protected:
    ArmyGroup place(battle::Side side, int pos) {
        return display::make<ArmyGroupObject>(view, ArmyGroupOptions{side, {1, 10, pos}, 0, view});
    }

    /// What the layer gained after its first `before` children.
    std::vector<Object> addedSince(std::size_t before) const {
        const auto children = view->children();
        return {children.begin() + static_cast<std::ptrdiff_t>(before), children.end()};
    }
};

TEST_F(ArmyGroupViews, TheSilhouetteLiesBelowAndBesideTheCard) {
    const ArmyGroup army = place(battle::Side::B, 2);
    EXPECT_DOUBLE_EQ(army->shadow->x, army->x + 1.6);
    EXPECT_DOUBLE_EQ(army->shadow->y, army->y + 48);
}

TEST_F(ArmyGroupViews, ALongDamageNumberSwellsLikeAnyOtherAndTheCriticalMarkStandsOverIt) {
    const ArmyGroup army = place(battle::Side::A, 1);
    const std::size_t before = view->children().size();
    army->showBeAttack({.pos = 1, .isStrike = true, .damage = 123456789});
    const auto added = addedSince(before);
    ASSERT_EQ(added.size(), 2U);
    const auto number = added.front().as<display::GroupObject>();
    const auto mark = added.back().as<display::ImageObject>();
    ASSERT_TRUE(number);
    ASSERT_TRUE(mark);

    wait(100ms);
    EXPECT_NEAR(number->xScale, 1.5, 0.02);
    EXPECT_NEAR(number->y, army->y - 30, 0.5);
    wait(200ms);
    EXPECT_NEAR(number->xScale, 1, 0.02);
    EXPECT_NEAR(number->y, army->y - 85, 0.5);
}

TEST_F(ArmyGroupViews, TheSwordStrokeIsDrawnAtItsOwnSizeAndTurnedOverOnlyForTheDefender) {
    for (const auto& [side, yScale] : {std::pair{battle::Side::B, 1.0}, {battle::Side::A, -1.0}}) {
        const ArmyGroup target = place(battle::getEnemySide(side), 2);
        Attack attack{.army = place(side, 5), .atkWay = 3, .onHit = [](std::size_t) {}, .handOn = [] {}};
        attack.beAttackEnemys.push_back(target);
        const std::size_t before = view->children().size();
        attackAnimation(attack);
        wait(160ms);
        std::vector<Shared<display::SpriteObject>> strokes;
        for (const auto& child : addedSince(before)) {
            if (const auto sprite = child.as<display::SpriteObject>()) strokes.push_back(sprite);
        }
        ASSERT_EQ(strokes.size(), 1U);
        EXPECT_EQ(strokes.front()->xScale, 1);
        EXPECT_EQ(strokes.front()->yScale, yScale);
        cancelBattleAnimation();
        view->removeChildren();
    }
}

}  // namespace
