// When each way of attacking lands its hits and hands the turn on, and where the attacker stands as it strikes.
#include <set>

#include "base/random.h"
#include "core/tables/clientSetting.h"
#include "game/battle/screens/attackAnimation.h"
#include "game/battle/screens/playback.h"
#include "platform/shapes.h"
#include "platform/sprite.h"
#include "tests/ui/media/stageTest.h"

namespace {

using namespace battleUiUtils;
using battle::Side;

struct Strike {
    int at;
    Point position;
    double rotation;
};

struct Effect {
    int at;
    Point position;
    double xScale, yScale;
};

class AttackTimings : public StageTest {
protected:
    void TearDown() override {
        setPlayMultiple(1);
        StageTest::TearDown();
    }

    ArmyGroup place(Side side, int pos) {
        return display::make<ArmyGroupObject>(view, ArmyGroupOptions{side, {1, 10, pos}, 0, view});
    }

    /// Plays the attack for 4 s, a millisecond a frame, noting the hits, the quake, the hand-on and the effects.
    void play(int way, Side side, int pos, std::vector<int> targets) {
        army = place(side, pos);
        enemies.clear();
        for (const int target : targets) enemies.push_back(place(battle::getEnemySide(side), target));
        Attack attack{.army = army,
                      .atkWay = way,
                      .onHit =
                          [this](std::size_t) {
                              strikes.push_back({now, army->position(), army->rotation});
                          },
                      .onQuake = [this] { quakes.push_back(now); },
                      .handOn = [this] { handOns.push_back(now); }};
        attack.beAttackEnemys = enemies;
        std::set<const display::DisplayObject*> seen;
        for (const auto& child : view->children()) seen.insert(child.get());
        attackAnimation(attack);
        for (now = 0; now <= 4000; ++now) {
            if (now > 0) engine::step(1ms);
            for (const auto& child : view->children()) {
                if (!seen.insert(child.get()).second) continue;
                if (const auto sprite = child.as<display::SpriteObject>()) {
                    effects.push_back({now, sprite->position(), sprite->xScale, sprite->yScale});
                }
            }
        }
    }

    ArmyGroup army;
    std::vector<ArmyGroup> enemies;
    int now = 0;
    std::vector<Strike> strikes;
    std::vector<int> quakes;
    std::vector<int> handOns;
    std::vector<Effect> effects;
};

constexpr int slack = 4;

// 力士: to 80 px back at 1.3 in 200 ms, 20 px back in 50, a dash of 300 ms (200 when the first target is under
// 400 px away) to the first target; a punch every 240 ms, 30 px left of and 20 px above each target but the last of
// several, 30 px right of it; back 240 ms after the last in the dash's time, 85 ms home, and the turn passes 1 s on.
TEST_F(AttackTimings, TheLishiChargesAndPunchesEachColumnInTurn) {
    struct Case {
        int pos;
        std::vector<int> targets;
        int dash;
    };
    for (const auto& [pos, targets, dash] : {Case{5, {1, 2, 3}, 300}, Case{2, {1}, 200}, Case{2, {1, 3}, 200}}) {
        SCOPED_TRACE(pos * 10 + static_cast<int>(targets.size()));
        strikes.clear();
        handOns.clear();
        effects.clear();
        play(1, Side::B, pos, targets);
        ASSERT_EQ(strikes.size(), targets.size());
        for (std::size_t index = 0; index < targets.size(); ++index) {
            EXPECT_NEAR(strikes[index].at, 250 + dash + 240 * static_cast<int>(index), slack) << index;
            const bool isLastOfSeveral = index + 1 == targets.size() && index > 0;
            EXPECT_EQ(strikes[index].position,
                      (enemies[index]->position() + Point{isLastOfSeveral ? 30.0 : -30.0, -20}));
            // The blow's sprite at the target, at each punch.
            ASSERT_GT(effects.size(), index);
            EXPECT_EQ(effects[index].position, enemies[index]->position());
            EXPECT_NEAR(effects[index].at, strikes[index].at, 1);
        }
        ASSERT_EQ(handOns.size(), 1U);
        EXPECT_NEAR(handOns.front(), strikes.back().at + 240 + dash + 85 + 1000, 2 * slack);
        view->removeChildren();
    }
}

// 刺客: a dash of 250 ms (150 when the approach point is 200 px or less away), 250 ms still, then in 10 ms to
// 150 px left of and 40 px above the target, turned to −45°, where the cut lands; 190 ms of cuts, 400 ms still, back
// in the dash's time, 85 ms home, and the turn passes 1 s on.
TEST_F(AttackTimings, TheCikeDashesAndCutsItsTarget) {
    for (const int pos : {5, 2}) {
        SCOPED_TRACE(pos);
        strikes.clear();
        handOns.clear();
        effects.clear();
        const ArmyGroup probe = place(Side::A, 1);
        const double approachY = probe->y + probe->height() - 30;
        const double from = nth(clientSetting->battle.armyPosition.at("B"), pos).y;
        const int dash = std::trunc(std::abs(approachY - from)) <= 200 ? 150 : 250;
        probe->removeSelf();
        play(2, Side::B, pos, {1});
        ASSERT_EQ(strikes.size(), 1U);
        EXPECT_NEAR(strikes[0].at, dash + 250 + 10, slack);
        EXPECT_EQ(strikes[0].position, (enemies[0]->position() + Point{-150, -40}));
        EXPECT_DOUBLE_EQ(strikes[0].rotation, -45);
        ASSERT_EQ(effects.size(), 1U);
        EXPECT_EQ(effects[0].position, enemies[0]->position());
        ASSERT_EQ(handOns.size(), 1U);
        EXPECT_NEAR(handOns.front(), strikes[0].at + 190 + 400 + dash + 85 + 1000, 2 * slack);
        view->removeChildren();
    }
}

// 剑客: in 150 ms to the column, 20 px short of the enemy line; the stroke's sprite 50 px left of the column and 180 px
// beyond the line, turned over for side A; every target hit on the next frame; back after 200 ms in 300 ms, and the
// turn passes 1 s on.
TEST_F(AttackTimings, TheJiankeCleavesAColumnAtOnce) {
    for (const auto& [side, away] : {std::pair{Side::B, 1.0}, {Side::A, -1.0}}) {
        SCOPED_TRACE(away);
        strikes.clear();
        handOns.clear();
        effects.clear();
        play(3, side, 5, {2, 5});
        const double line = HALF_H - 275 * away;
        ASSERT_EQ(strikes.size(), 2U);
        for (const auto& strike : strikes) {
            EXPECT_NEAR(strike.at, 150, 2);
            EXPECT_EQ(strike.position, (Point{enemies[0]->x, line + 20 * away}));
        }
        ASSERT_EQ(effects.size(), 1U);
        EXPECT_EQ(effects[0].position, (Point{enemies[0]->x - 50, line + 180 * away}));
        EXPECT_DOUBLE_EQ(effects[0].yScale, away);
        ASSERT_EQ(handOns.size(), 1U);
        EXPECT_NEAR(handOns.front(), 150 + 200 + 300 + 1000, slack);
        view->removeChildren();
    }
}

// 毒师: the charge's sprite 12 px right of the army at 1.2 at once; 720 ms later the cloud: six of the eight cells,
// every other one and two more, at 1.5 after 100 to 400 ms; the quake 350 ms in, the hits from 400 ms, 24 ms apart;
// the shrink after 300 ms in 200 ms, and the turn passes 1.2 s on.
TEST_F(AttackTimings, TheDushiPoisonsEveryEnemy) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        rng::seed(seed);
        strikes.clear();
        handOns.clear();
        effects.clear();
        quakes.clear();
        play(4, Side::B, 5, {1, 2, 3, 4, 5, 6});
        ASSERT_EQ(strikes.size(), 6U);
        for (int index = 0; index < 6; ++index) EXPECT_NEAR(strikes[index].at, 720 + 400 + 24 * index, slack) << index;
        ASSERT_EQ(quakes.size(), 1U);
        EXPECT_NEAR(quakes.front(), 720 + 350, slack);
        ASSERT_EQ(handOns.size(), 1U);
        EXPECT_NEAR(handOns.front(), 720 + 300 + 200 + 1200, slack);

        ASSERT_EQ(effects.size(), 7U);
        EXPECT_EQ(effects[0].at, 0);
        EXPECT_EQ(effects[0].position, (army->position() + Point{12, 0}));
        EXPECT_DOUBLE_EQ(effects[0].xScale, 1.2);
        const double line = HALF_H - 275;
        std::vector<int> cells;
        for (std::size_t index = 1; index < effects.size(); ++index) {
            const auto& effect = effects[index];
            const int column = static_cast<int>(std::lround((effect.position.x - (HALF_W - 300)) / 200));
            ASSERT_GE(column, 0);
            ASSERT_LE(column, 3);
            EXPECT_DOUBLE_EQ(effect.position.x, HALF_W - 300 + 200 * column);
            ASSERT_TRUE(effect.position.y == line - 120 || effect.position.y == line + 90) << effect.position.y;
            cells.push_back(column + 1 + (effect.position.y == line + 90 ? 4 : 0));
            const int wait = effect.at - 720;
            EXPECT_TRUE(std::ranges::any_of(std::array{100, 200, 300, 400}, [wait](int step) {
                return std::abs(wait - step) <= 2;
            })) << wait;
            EXPECT_DOUBLE_EQ(effect.xScale, 1.5);
        }
        std::ranges::sort(cells);
        EXPECT_EQ(std::ranges::unique(cells).size(), 0U);
        const auto even = std::ranges::count_if(cells, [](int cell) { return cell % 2 == 0; });
        EXPECT_TRUE(even == 4 || even == 2) << even;
        view->removeChildren();
    }
}

// The dark over the field: the 刺客's comes from 0.01 to 0.6 in 1.1 times its dash and fades in 340 ms as it goes
// home; the 毒师's darkens in 300 ms and fades in 400 ms after its charge of 720 ms.
TEST_F(AttackTimings, TheFieldDarkensForTheCikeAndTheDushi) {
    for (const auto& [way, darkBy, fadeFrom, fadeTime] : {std::tuple{2, 275, 0, 340}, std::tuple{4, 300, 720, 400}}) {
        SCOPED_TRACE(way);
        strikes.clear();
        handOns.clear();
        effects.clear();
        quakes.clear();
        const ArmyGroup attacker = place(Side::B, 5);
        const ArmyGroup target = place(Side::A, 1);
        Attack attack{.army = attacker, .atkWay = way, .onHit = [](std::size_t) {}, .onQuake = [] {}, .handOn = [] {}};
        attack.beAttackEnemys = {target};
        attackAnimation(attack);
        Shape dim;
        for (const auto& child : view->children()) {
            if (const auto shape = child.as<display::ShapeObject>()) dim = shape;
        }
        ASSERT_TRUE(dim);
        EXPECT_NEAR(dim->contentWidth(), SCREEN_W, 0.5);
        EXPECT_NEAR(dim->contentHeight(), SCREEN_H, 0.5);
        EXPECT_DOUBLE_EQ(dim->alpha, 0.01);
        int darkAt = -1;
        int fadeStart = -1;
        int goneAt = -1;
        for (int ms = 1; ms <= 3000 && goneAt < 0; ++ms) {
            engine::step(1ms);
            if (darkAt < 0 && std::abs(dim->alpha - 0.6) < 1e-9) darkAt = ms;
            if (darkAt > 0 && fadeStart < 0 && dim->alpha < 0.6 - 1e-9) fadeStart = ms;
            if (dim->isRemoved()) goneAt = ms;
        }
        EXPECT_NEAR(darkAt, darkBy, 3);
        ASSERT_GT(goneAt, 0);
        EXPECT_NEAR(goneAt - fadeStart, fadeTime, 3);
        if (way == 4) {
            EXPECT_NEAR(fadeStart, fadeFrom, 3);
        }
        view->removeChildren();
    }
}

struct Posture {
    int at;
    double dy;
    double scale;
    double alpha;
};

// The attacker's own swell and fade: the 力士 grows to 1.3 as it draws 80 back in 200 ms, comes 20 back in 50, and
// shrinks to 1 at 0.4 as it punches; the 剑客 lunges at 1.1 and 0.4 in 150 ms; the 毒师 swells to 1.2 in 300 ms with
// its silhouette, and shrinks back in 200 ms after 300 ms once its charge is done.
TEST_F(AttackTimings, TheAttackerSwellsAndFadesAsItStrikes) {
    // Side B's slot 5 draws back downward; its first target is 550 away, a dash of 300 ms.
    const std::vector<std::pair<int, std::vector<Posture>>> ways{
        {1, {{200, 80, 1.3, 1}, {250, 20, 1.3, 1}, {750, -1, 1, 0.4}}},
        {3, {{150, -1, 1.1, 0.4}}},
        {4, {{300, 0, 1.2, 1}, {1020, 0, 1.2, 1}, {1220, 0, 1, 1}}},
    };
    for (const auto& [way, postures] : ways) {
        SCOPED_TRACE(way);
        const ArmyGroup army = place(Side::B, 5);
        const Point home = army->position();
        Attack attack{.army = army, .atkWay = way, .onHit = [](std::size_t) {}, .onQuake = [] {}, .handOn = [] {}};
        attack.beAttackEnemys = {place(Side::A, 1)};
        attackAnimation(attack);
        int now = 0;
        for (const auto& [at, dy, scale, alpha] : postures) {
            wait(Millis(at - now));
            now = at;
            SCOPED_TRACE(at);
            if (dy >= 0) {
                EXPECT_NEAR(army->y, home.y + dy, 0.5);
            }
            EXPECT_NEAR(army->xScale, scale, 0.01);
            EXPECT_NEAR(army->alpha, alpha, 0.01);
            if (way == 4) {
                EXPECT_NEAR(army->shadow->xScale, scale, 0.01);
            }
        }
        view->removeChildren();
    }
}

}  // namespace
