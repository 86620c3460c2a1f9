// The versus panel's bar and its corners, and the eases and tags of the intro's moves: the mask's
// fade, the boxes' slides and their texts, the pointer's swing, the attackers' drop and the field's jolt.
#include "game/battle/screens/battleEntrance.h"
#include "platform/text.h"
#include "platform/tweenWatch.h"
#include "tests/game/battle/versusTest.h"
#include "tests/support/displayTree.h"
#include "tests/ui/media/stageTest.h"
#include "ui/widgets/maskLayer.h"

namespace {

struct Made {
    Object on;
    tween::Options values;
    bool isFrom;
};

class VersusLooks : public VersusTest {
protected:
    void SetUp() override {
        tween::setStartListener([this](const Object& object, const tween::Options& options, bool isFrom) {
            made.push_back({object, options, isFrom});
        });
    }

    void TearDown() override {
        tween::setStartListener({});
        StageTest::TearDown();
    }

    void show() {
        battleEntrance::battleVersus_view({.parent = view,
                                           .sides = {{"Wolf", 300}, {"乙", 100}},
                                           .startSide = "A",
                                           .randomSeed = 7,
                                           .handOver = [](Millis) {}});
    }

    std::vector<Made> madeOn(const Object& object) const {
        std::vector<Made> found;
        for (const auto& move : made) {
            if (move.on == object) found.push_back(move);
        }
        return found;
    }

    std::vector<Made> made;
};

TEST_F(VersusLooks, TheBarItsCornersAndThePointerStandInPlace) {
    show();
    const auto background = pictures("power_bar_bg");
    ASSERT_EQ(background.size(), 1U);
    EXPECT_EQ(background.front()->localToContent(), SCREEN_CENTER);
    // Segment A holds three quarters of the bar, both 2 px above its middle line.
    const auto segmentA = pictures("power_bar_1");
    const auto segmentB = pictures("power_bar_2");
    ASSERT_EQ(segmentA.size(), 1U);
    ASSERT_EQ(segmentB.size(), 1U);
    EXPECT_NEAR(segmentA.front()->contentBounds().center().y, HALF_H - 2, 1e-9);
    EXPECT_NEAR(segmentB.front()->contentBounds().center().y, HALF_H - 2, 1e-9);
    // The pointer on segment A's top edge, in the middle.
    const auto pointer = pictures("pointer");
    ASSERT_EQ(pointer.size(), 1U);
    EXPECT_DOUBLE_EQ(pointer.front()->localToContent().x, HALF_W);
    EXPECT_NEAR(pointer.front()->localToContent().y, segmentA.front()->contentBounds().yMin, 1e-9);
    // A corner 208 px left and right of the bar's centre and 35 px above and below it, each facing outward.
    const auto corners = pictures("corner_bg");
    ASSERT_EQ(corners.size(), 4U);
    std::set<std::pair<double, double>> places;
    for (const Image& corner : corners) {
        // Its outer corner is the one away from the bar's centre.
        const Bounds bounds = corner->contentBounds();
        const bool isLeft = bounds.center().x < HALF_W;
        const bool isTop = bounds.center().y < HALF_H;
        places.emplace(isLeft ? bounds.xMin : bounds.xMax, isTop ? bounds.yMin : bounds.yMax);
        EXPECT_DOUBLE_EQ(corner->xScale, isLeft ? 1 : -1);
        EXPECT_DOUBLE_EQ(corner->yScale, isTop ? 1 : -1);
    }
    EXPECT_EQ(places, (std::set<std::pair<double, double>>{{HALF_W - 208, HALF_H - 35},
                                                           {HALF_W - 208, HALF_H + 35},
                                                           {HALF_W + 208, HALF_H - 35},
                                                           {HALF_W + 208, HALF_H + 35}}));
}

TEST_F(VersusLooks, TheOpeningMovesEaseAndCarryTheIntrosTag) {
    show();
    const auto mask = objectsUnder<uiMod::MaskObject>(view);
    ASSERT_EQ(mask.size(), 1U);
    const auto fade = madeOn(mask.front());
    ASSERT_EQ(fade.size(), 1U);
    EXPECT_TRUE(fade[0].isFrom);
    EXPECT_EQ(fade[0].values.time, 300ms);
    EXPECT_EQ(fade[0].values.delay, 100ms);
    EXPECT_EQ(fade[0].values.alpha, 0);
    EXPECT_EQ(fade[0].values.tag, "battle_vs");

    for (const char* name : {"Wolf", "乙"}) {
        SCOPED_TRACE(name);
        const Object texts = text(name)->parent();
        const Object box = texts->parent();
        // The box slides in, then its texts shift.
        const struct {
            Object on;
            Millis time;
            Millis delay;
        } moves[] = {{box, 600ms, 100ms}, {texts, 230ms, 600ms}};
        for (const auto& [on, time, delay] : moves) {
            const auto move = madeOn(on);
            ASSERT_EQ(move.size(), 1U);
            EXPECT_EQ(move[0].values.time, time);
            EXPECT_EQ(move[0].values.delay, delay);
            EXPECT_EQ(move[0].values.easing, easing::inQuart);
            EXPECT_EQ(move[0].values.tag, "battle_vs");
        }
    }

    // The swing is even, and only its last run eases out.
    wait(3500ms);
    const auto swing = madeOn(pictures("pointer").front());
    ASSERT_EQ(swing.size(), 5U);
    for (std::size_t index = 0; index < swing.size(); ++index) {
        EXPECT_EQ(swing[index].values.easing, index + 1 == swing.size() ? easing::outQuart : easing::linear) << index;
        EXPECT_EQ(swing[index].values.tag, "battle_vs");
    }
}

// When the pointer stops, the first side's mark is stamped after 300 ms and its box jolts 5 px right and down.
TEST_F(VersusLooks, TheFirstMarkIsStampedAndItsBoxJolts) {
    show();
    const auto first = pictures("first");
    ASSERT_EQ(first.size(), 1U);
    const Object box = first.front()->parent();
    // Side A starts: its box stands at (HALF_W + 60, HALF_H − 200) once it has slid in.
    const Point home{HALF_W + 60, HALF_H - 200};
    wait(4000ms);
    const auto stamp = madeOn(first.front());
    ASSERT_EQ(stamp.size(), 1U);
    EXPECT_EQ(stamp[0].values.delay, 300ms);
    EXPECT_EQ(stamp[0].values.time, 150ms);
    EXPECT_EQ(stamp[0].values.scale, 1);
    EXPECT_EQ(stamp[0].values.easing, easing::inExpo);
    EXPECT_EQ(stamp[0].values.tag, "battle_vs");
    const auto jolt = madeOn(box);
    ASSERT_GE(jolt.size(), 3U);
    const auto& out = jolt[jolt.size() - 2].values;
    EXPECT_EQ(out.x, home.x + 5);
    EXPECT_EQ(out.y, home.y + 5);
    EXPECT_EQ(out.delay, 50ms);
    EXPECT_EQ(jolt.back().values.x, home.x);
    EXPECT_EQ(jolt.back().values.y, home.y);
}

// Each attacker starts at 3 times its size, transparent, and shrinks with an exponential ease-in; the field then
// jolts 5 px right and down in 50 ms after 50 ms, and back in 50 ms.
TEST_F(VersusLooks, AnAttackerDropsWithAnEaseInAndTheFieldJolts) {
    const Object ground = display::newRect(view, SCREEN_CENTER, SCREEN_SIZE);
    const auto army = display::make<battleUiUtils::ArmyGroupObject>(
        view, battleUiUtils::ArmyGroupOptions{battle::Side::B, {1, 10, 2}, 0, view});
    battleEntrance::battleEntrance_view({.armies = {army}, .ground = ground, .onThud = [] {}, .onEnd = [] {}});
    EXPECT_DOUBLE_EQ(army->xScale, 3);
    EXPECT_DOUBLE_EQ(army->alpha, 0);
    const auto drop = madeOn(army);
    ASSERT_EQ(drop.size(), 1U);
    EXPECT_EQ(drop[0].values.time, 150ms);
    EXPECT_EQ(drop[0].values.delay, 300ms);
    EXPECT_EQ(drop[0].values.scale, 1);
    EXPECT_EQ(drop[0].values.alpha, 1);
    EXPECT_EQ(drop[0].values.easing, easing::inExpo);
    EXPECT_EQ(drop[0].values.tag, "battle_vs");
    wait(700ms);
    const auto jolt = madeOn(ground);
    ASSERT_EQ(jolt.size(), 2U);
    EXPECT_EQ(jolt[0].values.time, 50ms);
    EXPECT_EQ(jolt[0].values.delay, 50ms);
    EXPECT_EQ(jolt[0].values.x, HALF_W + 5);
    EXPECT_EQ(jolt[0].values.y, HALF_H + 5);
    EXPECT_EQ(jolt[1].values.time, 50ms);
    EXPECT_EQ(jolt[1].values.x, HALF_W);
    EXPECT_EQ(jolt[1].values.y, HALF_H);
    const auto shadow = madeOn(army->shadow);
    ASSERT_EQ(shadow.size(), 1U);
    EXPECT_EQ(shadow[0].values.tag, "battle_vs");
}

}  // namespace
