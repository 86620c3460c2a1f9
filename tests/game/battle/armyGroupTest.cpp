/*
 * Places armies on the stage's view and checks what they draw and sound there: the silhouette, the
 * damage number with its critical mark, the sword stroke and the cry of a struck army. What a call
 * drew is found by counting the view's children before it and taking those that came after. The
 * count is therefore taken once the armies stand, or their own objects would pass for effects.
 */
#include "game/battle/screens/armyGroup.h"

#include "game/battle/screens/attackAnimation.h"
#include "game/battle/screens/playback.h"
#include "platform/audio.h"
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
        // The list is held in one variable so that both iterators come from the same container.
        // The view must not have fewer than `before` children by now, or the range would start
        // past its end.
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
    // The number is added first and the mark second, which is what puts the mark on top.
    const auto number = added.front().as<display::GroupObject>();
    const auto mark = added.back().as<display::ImageObject>();
    ASSERT_TRUE(number);
    ASSERT_TRUE(mark);

    // The number is at its widest, one and a half times its size, after 100 ms and back at its own
    // size 200 ms later, while it keeps rising from 30 to 85 px above the army.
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
        // Other children may be added along with the stroke, so only the sprites are counted.
        for (const auto& child : addedSince(before)) {
            if (const auto sprite = child.as<display::SpriteObject>()) strokes.push_back(sprite);
        }
        ASSERT_EQ(strokes.size(), 1U);
        EXPECT_EQ(strokes.front()->xScale, 1);
        EXPECT_EQ(strokes.front()->yScale, yScale);
        // The animation is cancelled before its objects are removed, so that nothing of it runs on
        // into the other side's turn.
        cancelBattleAnimation();
        view->removeChildren();
    }
}

// An army cries out in its own class's voice, and only when the blow fells some of it.
TEST_F(ArmyGroupViews, TheHurtSoundIsTheHitClasssAndOnlyWhenTroopsFall) {
    std::vector<std::string> heard;
    // The observer refers to a local vector, so it is taken off again at the end of the test.
    audio::setObserver([&heard](const std::string& path) { heard.push_back(path); });
    // Troop types 1 to 4 are the first tier of 力士, 刺客, 剑客 and 毒师.
    const char* cries[] = {"battle/ls/4", "battle/ck/3", "battle/jk/3", "battle/ds/4"};
    for (int type = 1; type <= 4; ++type) {
        for (const std::int64_t fallen : {0, 3}) {
            // The trace reads as type and then fallen: 23 is type 2 with three troops fallen.
            SCOPED_TRACE(type * 10 + fallen);
            heard.clear();
            const auto army =
                display::make<ArmyGroupObject>(view, ArmyGroupOptions{battle::Side::A, {type, 10, 1}, 0, view});
            // Struck by each class in turn: the cry comes at a moment of the striker's motion.
            for (int striker = 1; striker <= 4; ++striker) {
                army->showBeAttack({.pos = 1, .damage = 1, .dieNum = fallen, .troopsLeft = 10}, striker);
                wait(1s);
            }
            const auto cried = std::ranges::count_if(
                heard, [&](const std::string& path) { return path.find(cries[type - 1]) != std::string::npos; });
            // One cry for each of the four strikers when troops fall, and none when the blow fells
            // nobody.
            EXPECT_EQ(cried, fallen > 0 ? 4 : 0);
            for (const char* other : cries) {
                // Comparing the pointers is enough here, since both come from the same array.
                if (other == cries[type - 1]) continue;
                EXPECT_TRUE(std::ranges::none_of(heard, [&](const std::string& path) {
                    return path.find(other) != std::string::npos;
                })) << other;
            }
            display::remove(army);
        }
    }
    audio::setObserver({});
}

}  // namespace
