// How an army shows a blow, a loss, a dodge and the marks of skills, step by step in time.
#include "game/battle/screens/armyGroup.h"
#include "game/battle/screens/playback.h"
#include "platform/audio.h"
#include "platform/shapes.h"
#include "tests/support/displayTree.h"
#include "tests/ui/media/stageTest.h"

namespace {

using namespace battleUiUtils;
using battle::Side;

class ArmyReactions : public StageTest {
protected:
    void TearDown() override {
        audio::setObserver({});
        setPlayMultiple(1);
        StageTest::TearDown();
    }

    ArmyGroup place(Side side, int type = 1, std::int64_t troops = 10) {
        return display::make<ArmyGroupObject>(view, ArmyGroupOptions{side, {type, troops, 1}, 0, view});
    }

    static Group bodyOf(const ArmyGroup& army) { return army->child(0).as<display::GroupObject>(); }
    static Group shadowBodyOf(const ArmyGroup& army) { return army->shadow->child(0).as<display::GroupObject>(); }

    /// Whether some picture of the card carries this tint.
    static bool isTinted(const ArmyGroup& army, Color tint) {
        return std::ranges::any_of(objectsUnder<display::ImageObject>(bodyOf(army)),
                                   [tint](const Image& image) { return image->fill == tint; });
    }

    static std::vector<Object> troopCounts(const ArmyGroup& army, const std::string& count) {
        std::vector<Object> found;
        for (const auto& text : objectsUnder<display::TextObject>(army)) {
            if (text->text() == count) found.push_back(text);
        }
        return found;
    }
};

struct Pose {
    int at;
    double x, y, rotation;
};

struct ReactionCase {
    int attacker;
    Color tint;
    std::vector<Pose> poses;
    int recovered;
    int cry;
};

// Side A's army, struck by each class (at play multiple 1): its pose at the named moments, when its tint goes back,
// and when it cries out.
TEST_F(ArmyReactions, EachClasssBlowHasItsOwnMotionTintAndMomentOfTheCry) {
    const Color hit = Color::rgb(255, 50, 50);
    const Color poisoned = Color::rgb(70, 230, 70);
    const std::vector<ReactionCase> cases{
        {1, hit, {{100, 0, 0, 0}, {250, -30, -30, 0}, {350, 0, 0, 0}}, 350, 350},
        {2, hit, {{150, 0, 0, 0}, {190, 0, 0, -10}, {250, 0, 0, 10}, {290, 0, 0, 0}}, 450, 290},
        // Side A is pushed up, away from its enemy.
        {3, hit, {{50, 0, -30, 0}, {90, 0, -30, 10}, {130, 0, -30, 0}, {180, 0, 0, 0}}, 280, 280},
        {4, poisoned, {{40, 0, 0, -10}, {100, 0, 0, 10}, {140, 0, 0, 0}}, 300, 0},
    };
    std::vector<int> cries;
    int now = 0;
    audio::setObserver([&cries, &now](const std::string& path) {
        if (path.find("battle/ls/4") != std::string::npos) cries.push_back(now);
    });
    for (const auto& [attacker, tint, poses, recovered, cry] : cases) {
        SCOPED_TRACE(attacker);
        cries.clear();
        const ArmyGroup army = place(Side::A);
        now = 0;
        army->showBeAttack({.pos = 1, .damage = 5, .dieNum = 1, .troopsLeft = 9}, attacker);
        EXPECT_TRUE(isTinted(army, tint));
        std::size_t next = 0;
        for (now = 1; now <= 600; ++now) {
            engine::step(1ms);
            if (next < poses.size() && poses[next].at == now) {
                for (const Group& body : {bodyOf(army), shadowBodyOf(army)}) {
                    EXPECT_NEAR(body->x, poses[next].x, 1e-9) << now;
                    EXPECT_NEAR(body->y, poses[next].y, 1e-9) << now;
                    EXPECT_NEAR(body->rotation, poses[next].rotation, 1e-9) << now;
                }
                ++next;
            }
            if (now == recovered - 1) {
                EXPECT_TRUE(isTinted(army, tint)) << now;
            }
            if (now == recovered + 1) {
                EXPECT_FALSE(isTinted(army, tint)) << now;
            }
        }
        // The silhouette is never tinted.
        EXPECT_FALSE(std::ranges::any_of(objectsUnder<display::ImageObject>(army->shadow),
                                         [tint](const Image& image) { return image->fill == tint; }));
        ASSERT_EQ(cries.size(), 1U);
        EXPECT_NEAR(cries.front(), cry, 1);
        cancelBattleAnimation();
        view->removeChildren();
    }
}

TEST_F(ArmyReactions, EveryTimeIsDividedByThePlayMultiple) {
    setPlayMultiple(20.0 / 11);
    const ArmyGroup army = place(Side::B);
    army->showBeAttack({.pos = 1, .damage = 5}, 1);
    // 250 ms of the first class's knock aside take 137.5.
    wait(138ms);
    EXPECT_NEAR(bodyOf(army)->x, -30, 0.5);
    EXPECT_NEAR(bodyOf(army)->y, -30, 0.5);
    setPlayMultiple(3);
    EXPECT_DOUBLE_EQ(getPlayMultiple(), 2);
    setPlayMultiple(0.2);
    EXPECT_DOUBLE_EQ(getPlayMultiple(), 0.5);
}

// A hit that fells troops runs the strip down in 280 ms after 120 ms, once the reaction is over, then shows the new
// count; the last troops' fall fades the card and its silhouette out after 250 ms more.
TEST_F(ArmyReactions, ALossShowsTheNewCountAndTheLastTroopsFadeAway) {
    for (const std::int64_t left : {4, 0}) {
        SCOPED_TRACE(left);
        const ArmyGroup army = place(Side::A);
        army->showBeAttack({.pos = 1, .damage = 5, .dieNum = 10 - left, .troopsLeft = left}, 1);
        // The first class's reaction ends at 350 ms.
        // A frame or two may pass between one step and the next.
        wait(350ms + 395ms);
        EXPECT_FALSE(troopCounts(army, "10").empty());
        wait(9ms);
        EXPECT_FALSE(troopCounts(army, std::to_string(left)).empty());
        // The fade: after 250 ms, to 0.8 and mirrored in 250 ms, to 0.6 at 0.75 in 200 ms, to nothing at −0.5 in
        // 150 ms; the silhouette with it.
        const Group body = bodyOf(army);
        int started = -1;
        std::vector<std::tuple<int, double, double>> turns;
        double last = body->xScale;
        double heading = 0;
        for (int ms = 755; ms <= 1800; ++ms) {
            engine::step(1ms);
            if (started < 0 && body->alpha < 1) started = ms;
            const double step = body->xScale - last;
            if (step != 0 && heading != 0 && (step > 0) != (heading > 0)) turns.emplace_back(ms - 1, last, body->alpha);
            if (step != 0) heading = step;
            last = body->xScale;
        }
        if (left > 0) {
            EXPECT_EQ(started, -1);
            EXPECT_DOUBLE_EQ(body->xScale, 1);
        } else {
            EXPECT_NEAR(started, 751 + 250, 3);
            ASSERT_EQ(turns.size(), 2U);
            EXPECT_NEAR(std::get<0>(turns[0]), started + 250, 2);
            EXPECT_NEAR(std::get<1>(turns[0]), -1, 0.01);
            EXPECT_NEAR(std::get<2>(turns[0]), 0.8, 0.01);
            EXPECT_NEAR(std::get<0>(turns[1]), started + 450, 2);
            EXPECT_NEAR(std::get<1>(turns[1]), 0.75, 0.01);
            EXPECT_NEAR(std::get<2>(turns[1]), 0.6, 0.01);
            EXPECT_DOUBLE_EQ(body->xScale, -0.5);
            EXPECT_DOUBLE_EQ(body->alpha, 0);
            EXPECT_DOUBLE_EQ(shadowBodyOf(army)->alpha, 0);
        }
        EXPECT_FALSE(army->isRemoved());
        view->removeChildren();
    }
}

TEST_F(ArmyReactions, AHitThatFellsNoneLeavesTheCountAsItWas) {
    const ArmyGroup army = place(Side::A);
    army->showBeAttack({.pos = 1, .damage = 5, .dieNum = 0, .troopsLeft = 10}, 1);
    wait(2s);
    EXPECT_FALSE(troopCounts(army, "10").empty());
    EXPECT_DOUBLE_EQ(bodyOf(army)->alpha, 1);
}

// The count is an outlined white text of size 16.8, 89.6 px below the centre.
TEST_F(ArmyReactions, TheTroopCountStandsBelowTheCard) {
    const ArmyGroup army = place(Side::B, 1, 321);
    const auto counts = troopCounts(army, "321");
    ASSERT_EQ(counts.size(), 1U);
    const auto text = counts.front().as<display::TextObject>();
    EXPECT_DOUBLE_EQ(text->fontSize(), 16.8 + addTxtSize);
    EXPECT_DOUBLE_EQ(text->y, 89.6);
    EXPECT_EQ(text->fill, Color::white());
}

// The "miss" mark stands 105 px right of and 80 px below the card, at 0.8, swells to 1.2, shrinks to 0.8, swells to
// 1.3 in 100 ms each, and after 300 ms shrinks to 0.6 and fades in 200 ms. The army steps 30 px right and 30 px away
// from the enemy at 0.8 of its scale in 150 ms, and back in 150 ms after 400 ms.
TEST_F(ArmyReactions, ADodgeShowsTheMissMarkAndASidestep) {
    for (const auto& [side, away] : {std::pair{Side::A, -1.0}, {Side::B, 1.0}}) {
        const ArmyGroup army = place(side);
        const std::size_t before = view->numChildren();
        army->showDodge();
        ASSERT_EQ(view->numChildren(), before + 1);
        const auto mark = view->child(view->numChildren() - 1).as<display::ImageObject>();
        ASSERT_TRUE(mark);
        EXPECT_TRUE(mark->frame().name.ends_with("miss"));
        EXPECT_EQ(mark->position(), (army->position() + Point{105, 80}));
        EXPECT_DOUBLE_EQ(mark->xScale, 0.8);
        const Group body = bodyOf(army);
        for (const auto& [at, scale] : std::vector<std::pair<int, double>>{{100, 1.2}, {200, 0.8}, {300, 1.3}}) {
            wait(at == 100 ? 100ms : 100ms);
            EXPECT_NEAR(mark->xScale, scale, 1e-9) << at;
            if (at == 200) {
                // The sidestep has arrived at 150 ms.
                EXPECT_NEAR(body->x, 30, 1e-9);
                EXPECT_NEAR(body->y, 30 * away, 1e-9);
                EXPECT_NEAR(body->xScale, 0.8, 1e-9);
                EXPECT_NEAR(shadowBodyOf(army)->y, 30 * away, 1e-9);
            }
        }
        // The sidestep waits 400 ms after its arrival at 150 ms, and is back at 700 ms.
        wait(249ms);
        EXPECT_NEAR(body->x, 30, 1e-9);
        wait(51ms);
        EXPECT_NEAR(mark->xScale, 1.3, 1e-9);
        EXPECT_DOUBLE_EQ(mark->alpha, 1);
        wait(100ms);
        EXPECT_NEAR(body->x, 0, 1e-9);
        EXPECT_NEAR(body->y, 0, 1e-9);
        EXPECT_NEAR(body->xScale, 1, 1e-9);
        EXPECT_NEAR(mark->alpha, 0.5, 0.02);
        EXPECT_NEAR(mark->xScale, 0.95, 0.02);
        wait(99ms);
        EXPECT_FALSE(mark->isRemoved());
        wait(1ms);
        EXPECT_TRUE(mark->isRemoved());
        view->removeChildren();
    }
}

// Damage over time: a 100 × 60 picture 50 px below the centre. Stacks: up to three dark red bars of 30 × 10, 15, 30
// and 45 px below the centre.
TEST_F(ArmyReactions, TheMarksOfSkillsStandBelowTheCentre) {
    const ArmyGroup army = place(Side::B);
    army->setNSHJC(true);
    army->setNSHJC(true);
    const auto marks = objectsUnder<display::ImageObject>(army);
    const auto marker = std::ranges::find_if(
        marks, [](const Image& image) { return image->frame().name.ends_with("sprites/common/loading.png"); });
    ASSERT_NE(marker, marks.end());
    EXPECT_EQ(
        std::ranges::count_if(
            marks, [](const Image& image) { return image->frame().name.ends_with("sprites/common/loading.png"); }),
        1);
    EXPECT_DOUBLE_EQ((*marker)->contentWidth(), 100);
    EXPECT_DOUBLE_EQ((*marker)->contentHeight(), 60);
    EXPECT_EQ((*marker)->localToContent(), (army->localToContent() + Point{0, 50}));
    army->setNSHJC(false);
    EXPECT_FALSE((*marker)->isShown());

    army->setTJJJC(2);
    const auto bars = objectsUnder<display::ShapeObject>(army);
    ASSERT_EQ(bars.size(), 3U);
    for (int bar = 1; bar <= 3; ++bar) {
        const auto& shape = bars[bar - 1];
        EXPECT_EQ(shape->localToContent(), (army->localToContent() + Point{0, 15.0 * bar}));
        EXPECT_DOUBLE_EQ(shape->contentWidth(), 30);
        EXPECT_DOUBLE_EQ(shape->contentHeight(), 10);
        EXPECT_EQ(shape->fill, (Color{0.5, 0.1, 0.1}));
        EXPECT_EQ(shape->isShown(), bar <= 2) << bar;
    }
    army->setTJJJC(5);
    EXPECT_TRUE(std::ranges::all_of(bars, [](const Shape& bar) { return bar->isShown(); }));
}

// The damage number and the critical mark: "-" and the damage in red-yellow digits; the mark from half scale and
// half opacity to 1.3 and opaque in 150 ms, back to 1 in 150 ms, and after 400 ms it fades in 300 ms.
TEST_F(ArmyReactions, TheCriticalMarkSwellsAndFades) {
    const ArmyGroup army = place(Side::A);
    const std::size_t before = view->numChildren();
    army->showBeAttack({.pos = 1, .isStrike = true, .damage = 42}, 1);
    const auto mark = view->child(view->numChildren() - 1).as<display::ImageObject>();
    ASSERT_TRUE(mark);
    ASSERT_EQ(view->numChildren(), before + 2);
    EXPECT_TRUE(mark->frame().name.ends_with("crit"));
    EXPECT_EQ(mark->position(), army->position());
    EXPECT_DOUBLE_EQ(mark->alpha, 0.5);
    EXPECT_DOUBLE_EQ(mark->xScale, 0.5);
    const auto number = view->child(before).as<display::GroupObject>();
    ASSERT_TRUE(number);
    const auto digits = objectsUnder<display::ImageObject>(number);
    ASSERT_EQ(digits.size(), 3U);
    for (const auto& [digit, name] : {std::pair{0, "red_yellow_-"}, {1, "red_yellow_4"}, {2, "red_yellow_2"}}) {
        EXPECT_TRUE(digits[digit]->frame().name.ends_with(name)) << digits[digit]->frame().name;
    }
    wait(150ms);
    EXPECT_NEAR(mark->xScale, 1.3, 1e-9);
    EXPECT_NEAR(mark->alpha, 1, 1e-9);
    wait(150ms);
    EXPECT_NEAR(mark->xScale, 1, 1e-9);
    wait(400ms);
    EXPECT_NEAR(mark->alpha, 1, 1e-9);
    wait(150ms);
    EXPECT_NEAR(mark->alpha, 0.5, 0.02);
    wait(150ms);
    EXPECT_TRUE(mark->isRemoved());
    // The number rises to 115 px above and fades, then goes: 100 + 200 + 400 + 400 ms.
    EXPECT_FALSE(number->isRemoved());
    wait(400ms);
    EXPECT_TRUE(number->isRemoved());
}

// The silhouette fades out in 100 ms as its army leaves its place and back in over 300 ms.
TEST_F(ArmyReactions, TheSilhouetteFadesOutFastAndBackSlowly) {
    const ArmyGroup army = place(Side::B);
    army->shadowOut();
    wait(50ms);
    EXPECT_NEAR(army->shadow->alpha, 0.5, 0.02);
    wait(50ms);
    EXPECT_DOUBLE_EQ(army->shadow->alpha, 0);
    army->shadowIn();
    wait(150ms);
    EXPECT_NEAR(army->shadow->alpha, 0.5, 0.02);
    wait(150ms);
    EXPECT_DOUBLE_EQ(army->shadow->alpha, 1);
}

}  // namespace
