// The moves of each way of attacking, step by step: the times, places, scales, opacities, turns and easings of the
// attacker, its shadow and the darkened field, and how long each effect plays.
#include "base/random.h"
#include "game/battle/screens/attackAnimation.h"
#include "game/battle/screens/playback.h"
#include "platform/shapes.h"
#include "platform/sprite.h"
#include "platform/tweenWatch.h"
#include "tests/ui/media/stageTest.h"

namespace {

using namespace battleUiUtils;
using battle::Side;

/// One tween as it was made: on what, when, and its values.
struct Move {
    std::string on;
    int at;
    tween::Options values;
};

struct Effect {
    int born;
    int gone = -1;
};

class AttackChoreography : public StageTest {
protected:
    void TearDown() override {
        tween::setStartListener({});
        setPlayMultiple(1);
        StageTest::TearDown();
    }

    ArmyGroup place(Side side, int pos) {
        return display::make<ArmyGroupObject>(view, ArmyGroupOptions{side, {1, 10, pos}, 0, view});
    }

    /// Plays the attack for 4 s, a millisecond a frame.
    void play(int way, Side side, int pos, const std::vector<int>& targets) {
        army = place(side, pos);
        home = army->position();
        for (const int target : targets) enemies.push_back(place(battle::getEnemySide(side), target));
        tween::setStartListener([this](const Object& object, const tween::Options& options, bool) {
            std::string on = object == army ? "army" : object == army->shadow ? "shadow" : "";
            if (on.empty() && object.as<display::ShapeObject>()) on = "dim";
            if (!on.empty()) moves.push_back({on, now, options});
        });
        Attack attack{.army = army, .atkWay = way, .onHit = [](std::size_t) {}, .onQuake = [] {}, .handOn = [] {}};
        attack.beAttackEnemys = enemies;
        std::map<const display::DisplayObject*, std::size_t> playing;
        attackAnimation(attack);
        for (now = 0; now <= 4000; ++now) {
            if (now > 0) engine::step(1ms);
            std::set<const display::DisplayObject*> present;
            for (const auto& child : view->children()) {
                if (!child.as<display::SpriteObject>()) continue;
                present.insert(child.get());
                if (!playing.contains(child.get())) {
                    playing[child.get()] = effects.size();
                    effects.push_back({now});
                }
            }
            for (auto& [sprite, index] : playing) {
                if (!present.contains(sprite) && effects[index].gone < 0) effects[index].gone = now;
            }
            if (now == 1) {
                firstOrder = order();
                firstCount = view->children().size();
            }
        }
    }

    /// The moves made on one thing, in order.
    std::vector<Move> movesOf(const std::string& on) const {
        std::vector<Move> found;
        for (const auto& move : moves) {
            if (move.on == on) found.push_back(move);
        }
        return found;
    }

    /// Where the attacker and the first target stand among the children: 0 is the back.
    std::pair<std::size_t, std::size_t> order() const {
        const auto& children = view->children();
        const auto indexOf = [&children](const Object& object) {
            return static_cast<std::size_t>(std::ranges::find(children, object) - children.begin());
        };
        return {indexOf(army), indexOf(enemies.front())};
    }

    ArmyGroup army;
    Point home;
    std::vector<ArmyGroup> enemies;
    int now = 0;
    std::vector<Move> moves;
    std::vector<Effect> effects;
    std::pair<std::size_t, std::size_t> firstOrder;
    std::size_t firstCount = 0;
};

void expectMove(const Move& move, int time, int delay, std::optional<double> x, std::optional<double> y,
                std::optional<double> scale, std::optional<double> alpha, std::optional<double> rotation,
                easing::Curve ease = easing::linear) {
    EXPECT_EQ(move.values.time, Millis(time));
    EXPECT_EQ(move.values.delay, Millis(delay));
    EXPECT_EQ(move.values.x, x);
    EXPECT_EQ(move.values.y, y);
    EXPECT_EQ(move.values.scale, scale);
    EXPECT_EQ(move.values.alpha, alpha);
    EXPECT_EQ(move.values.rotation, rotation);
    EXPECT_EQ(move.values.easing, ease);
    EXPECT_EQ(move.values.tag, "battle");
}

// 力士: back and up to 1.3, a short step forward, the dash with an exponential ease-out, the shrink to 1 at 0.4
// while the punches fall, the way back opaque after the last punch, and home.
TEST_F(AttackChoreography, TheLishiGrowsDashesAndShrinks) {
    play(1, Side::B, 5, {1, 2, 3});
    const auto steps = movesOf("army");
    ASSERT_EQ(steps.size(), 6U);
    const Point first = enemies.front()->position();
    expectMove(steps[0], 200, 0, {}, home.y + 80, 1.3, {}, {});
    expectMove(steps[1], 50, 0, {}, home.y + 20, {}, {}, {});
    expectMove(steps[2], 300, 0, first.x, first.y, {}, {}, {}, easing::outExpo);
    expectMove(steps[3], 200, 0, {}, {}, 1, 0.4, {});
    expectMove(steps[4], 300, 240, home.x, home.y + 25, {}, 1, {});
    expectMove(steps[5], 85, 0, {}, home.y, {}, {}, {});
    // The shadow goes as the army rises and comes back once it is nearly home.
    const auto shadow = movesOf("shadow");
    ASSERT_EQ(shadow.size(), 2U);
    EXPECT_EQ(shadow[0].at, 0);
    EXPECT_EQ(shadow[0].values.alpha, 0);
    EXPECT_EQ(shadow[1].values.alpha, 1);
    EXPECT_NEAR(shadow[1].at, steps[5].at, 1);
    EXPECT_EQ(firstOrder.first, firstCount - 1);
    EXPECT_EQ(order().first, 0U);
    ASSERT_EQ(effects.size(), 3U);
    for (const auto& effect : effects) EXPECT_NEAR(effect.gone - effect.born, 480, 2);
}

// 刺客: raises its target and itself over a field that darkens to 0.6 in 1.1 times the dash, dashes at 0.4, and
// cuts through five moves before it goes back; the field fades in 340 ms as it comes home.
TEST_F(AttackChoreography, TheCikeCutsInTheDark) {
    play(2, Side::B, 5, {1});
    const auto steps = movesOf("army");
    ASSERT_EQ(steps.size(), 8U);
    const ArmyGroup target = enemies.front();
    const Point at = target->position();
    const double approachY = at.y + target->height() - 30;
    const int dash = std::trunc(std::abs(approachY - home.y)) <= 200 ? 150 : 250;
    expectMove(steps[0], dash, 0, at.x, approachY, {}, 0.4, {}, easing::outExpo);
    expectMove(steps[1], 10, 250, at.x - 150, at.y - 40, {}, 1, -45);
    expectMove(steps[2], 30, 0, at.x, at.y, {}, {}, 5);
    expectMove(steps[3], 30, 0, at.x + 55, at.y + 30, {}, {}, 60);
    expectMove(steps[4], 80, 0, at.x - 10, at.y + 15, {}, 0.7, -15);
    expectMove(steps[5], 50, 0, at.x, at.y + 15, {}, 0.4, 0);
    expectMove(steps[6], dash, 400, home.x, home.y + 25, {}, 1, {});
    expectMove(steps[7], 85, 0, {}, home.y, {}, {}, {});
    const auto dim = movesOf("dim");
    ASSERT_EQ(dim.size(), 2U);
    EXPECT_EQ(dim[0].values.time, Millis(static_cast<int>(dash * 1.1)));
    EXPECT_EQ(dim[0].values.alpha, 0.6);
    EXPECT_EQ(dim[1].values.time, 340ms);
    EXPECT_EQ(dim[1].values.alpha, 0);
    EXPECT_NEAR(dim[1].at, steps[7].at, 1);
    // The target under the attacker, both over everything else.
    EXPECT_EQ(firstOrder.first, firstCount - 1);
    EXPECT_EQ(firstOrder.second, firstCount - 2);
    // Both lowered again, and the field gone.
    EXPECT_EQ(order().first + order().second, 1U);
    EXPECT_FALSE(std::ranges::any_of(view->children(),
                                     [](const Object& child) { return child.as<display::ShapeObject>() != nullptr; }));
    ASSERT_EQ(effects.size(), 1U);
    EXPECT_NEAR(effects[0].gone - effects[0].born, 800, 2);
}

// 剑客: to the enemy line at 1.1 and 0.4, then back after 200 ms in 300 with an exponential ease-out, at 1 and opaque.
TEST_F(AttackChoreography, TheJiankeLungesAndComesBack) {
    play(3, Side::B, 5, {2, 5});
    const auto steps = movesOf("army");
    ASSERT_EQ(steps.size(), 2U);
    const double line = HALF_H - 275;
    expectMove(steps[0], 150, 0, enemies.front()->x, line + 20, 1.1, 0.4, {});
    expectMove(steps[1], 300, 200, home.x, home.y, 1, 1, {}, easing::outExpo);
    const auto shadow = movesOf("shadow");
    ASSERT_EQ(shadow.size(), 2U);
    EXPECT_EQ(shadow[0].at, 0);
    EXPECT_NEAR(shadow[1].at, 150 + 350, 2);
    ASSERT_EQ(effects.size(), 1U);
    EXPECT_NEAR(effects[0].gone - effects[0].born, 900, 2);
}

// 毒师: the army and its shadow grow to 1.2 in 300 ms while the field darkens to 0.6; 720 ms on they shrink back
// after 300 ms in 200, and the field fades in 400.
TEST_F(AttackChoreography, TheDushiSwellsOverADarkField) {
    rng::seed(3);
    play(4, Side::B, 5, {1, 2});
    for (const char* on : {"army", "shadow"}) {
        SCOPED_TRACE(on);
        const auto steps = movesOf(on);
        ASSERT_EQ(steps.size(), 2U);
        EXPECT_EQ(steps[0].at, 0);
        expectMove(steps[0], 300, 0, {}, {}, 1.2, {}, {});
        EXPECT_NEAR(steps[1].at, 720, 1);
        expectMove(steps[1], 200, 300, {}, {}, 1, {}, {});
    }
    const auto dim = movesOf("dim");
    ASSERT_EQ(dim.size(), 2U);
    EXPECT_EQ(dim[0].at, 0);
    expectMove(dim[0], 300, 0, {}, {}, {}, 0.6, {});
    EXPECT_NEAR(dim[1].at, 720, 1);
    expectMove(dim[1], 400, 0, {}, {}, {}, 0, {});
    // The charge and the six cells of the cloud, each for 800 ms.
    ASSERT_EQ(effects.size(), 7U);
    for (const auto& effect : effects) EXPECT_NEAR(effect.gone - effect.born, 800, 2);
}

}  // namespace
