// The versus panel's opening, its pointer's swing and stop, and the attackers' drop onto the field.
#include "base/random.h"
#include "game/battle/screens/battleDialog.h"
#include "game/battle/screens/battleEntrance.h"
#include "platform/input.h"
#include "platform/text.h"
#include "tests/game/battle/versusTest.h"
#include "tests/support/displayTree.h"
#include "tests/ui/media/stageTest.h"
#include "ui/widgets/maskLayer.h"

namespace {

constexpr double barLeft = HALF_W - 391.0 / 2;
constexpr double barRight = HALF_W + 391.0 / 2;

class VersusPanel : public VersusTest {
protected:
    void show(std::string startSide = "B", std::optional<std::int64_t> seed = 7) {
        battleEntrance::battleVersus_view({.parent = view,
                                           .sides = {{"Wolf", 300}, {"乙", 100}},
                                           .startSide = std::move(startSide),
                                           .randomSeed = seed,
                                           .handOver = [this](Millis delay) { handOvers.push_back(delay); }});
        panel = view->child(0).as<display::GroupObject>();
    }

    Image picture(std::string_view name) const {
        for (const Image& image : objectsUnder<display::ImageObject>(view)) {
            if (image->frame().name.ends_with(name)) return image;
        }
        return {};
    }

    Group panel;
    std::vector<Millis> handOvers;
};

TEST_F(VersusPanel, TheMaskAndTheBoxesComeInOnTheirTimes) {
    show();
    const auto mask = objectsUnder<uiMod::MaskObject>(view);
    ASSERT_EQ(mask.size(), 1U);
    EXPECT_NEAR(mask.front()->contentWidth(), SCREEN_W + 10, 0.01);
    EXPECT_NEAR(mask.front()->contentHeight(), SCREEN_H + 10, 0.01);
    const auto boxes = pictures("box_tips");
    ASSERT_EQ(boxes.size(), 2U);
    const Image boxA = boxes[0]->parent()->y < HALF_H ? boxes[0] : boxes[1];
    const Image boxB = boxA == boxes[0] ? boxes[1] : boxes[0];
    EXPECT_DOUBLE_EQ(boxA->xScale, 0.85);
    EXPECT_DOUBLE_EQ(boxA->yScale, 0.85);
    EXPECT_DOUBLE_EQ(boxB->xScale, -0.85);
    EXPECT_DOUBLE_EQ(boxB->yScale, 0.85);
    const auto nameA = text("Wolf");
    const auto nameB = text("乙");
    const auto powerA = text("战力 : 300");
    const auto powerB = text("战力 : 100");
    ASSERT_TRUE(nameA && nameB && powerA && powerB);
    EXPECT_DOUBLE_EQ(nameA->fontSize(), 30 + addTxtSize);
    const auto boxCentre = [](const Image& box) { return box->parent()->localToContent(); };

    wait(99ms);
    EXPECT_DOUBLE_EQ(mask.front()->alpha, 0);
    // The boxes wait beyond their edges.
    EXPECT_NEAR(boxA->parent()->x, -boxA->parent()->contentWidth(), 1);
    EXPECT_NEAR(boxB->parent()->x, SCREEN_W + boxB->parent()->contentWidth(), 1);
    wait(150ms);
    EXPECT_NEAR(mask.front()->alpha, 0.25, 0.02);
    wait(151ms);
    EXPECT_DOUBLE_EQ(mask.front()->alpha, 0.5);
    EXPECT_LT(boxA->parent()->x, HALF_W + 60);
    // The texts end 10 px right of side A's box centre, and begin 10 px left of side B's, until 600 ms.
    wait(199ms);
    EXPECT_NEAR(nameA->contentBounds().xMax, boxCentre(boxA).x + 10, 0.5);
    EXPECT_NEAR(powerA->contentBounds().xMax, boxCentre(boxA).x + 10, 0.5);
    EXPECT_NEAR(nameB->contentBounds().xMin, boxCentre(boxB).x - 10, 0.5);
    EXPECT_NEAR(powerA->y - nameA->y, 35, 0.01);
    wait(101ms);
    EXPECT_EQ(boxCentre(boxA), (Point{HALF_W + 60, HALF_H - 200}));
    EXPECT_EQ(boxCentre(boxB), (Point{HALF_W - 60, HALF_H + 200}));
    // From 600 ms the texts move 70 px outward in 230 ms.
    EXPECT_GT(nameA->contentBounds().xMax, boxCentre(boxA).x + 10);
    EXPECT_LT(nameA->contentBounds().xMax, boxCentre(boxA).x + 80);
    wait(130ms);
    EXPECT_NEAR(nameA->contentBounds().xMax, boxCentre(boxA).x + 80, 0.5);
    EXPECT_NEAR(nameB->contentBounds().xMin, boxCentre(boxB).x - 80, 0.5);
    EXPECT_NEAR(powerB->contentBounds().xMin, boxCentre(boxB).x - 80, 0.5);
}

// The pointer phase comes 250 ms after side B's box arrives; the pointer waits 500 ms, swings right in 125 ms, then
// left, right and left in 250 ms each, and runs to its stop in a share of 600 ms; the "first" mark is stamped after
// 300 ms more, the panel fades out over 400 ms after 1500 ms, and the controls are asked for with a delay of 1700 ms.
TEST_F(VersusPanel, ThePointerSwingsAndStopsInsideTheFirstSidesSegment) {
    show();
    const Image pointer = picture("pointer");
    const Image first = picture("first");
    ASSERT_TRUE(pointer && first);
    // Side B's mark stands a quarter of its box's width and 5 px to the right of its centre.
    const Image boxB =
        pictures("box_tips")[0]->parent()->y > HALF_H ? pictures("box_tips")[0] : pictures("box_tips")[1];
    EXPECT_NEAR(first->x, boxB->contentWidth() / 4 + 5, 0.01);
    EXPECT_EQ(first->parent(), boxB->parent());

    wait(949ms);
    EXPECT_FALSE(pointer->isShown());
    wait(1ms);
    EXPECT_TRUE(pointer->isShown());
    EXPECT_DOUBLE_EQ(pointer->x, HALF_W);
    wait(500ms);
    EXPECT_DOUBLE_EQ(pointer->x, HALF_W);
    wait(125ms);
    EXPECT_NEAR(pointer->x, barRight, 1e-9);
    wait(250ms);
    EXPECT_NEAR(pointer->x, barLeft, 1e-9);
    wait(250ms);
    EXPECT_NEAR(pointer->x, barRight, 1e-9);
    wait(250ms);
    EXPECT_NEAR(pointer->x, barLeft, 1e-9);

    // Side B holds a quarter of the bar; the stop is drawn, as a whole number, 3 px inside its ends.
    const double split = barLeft + 391 * 0.75;
    rng::seed(7 + 300 + 100);
    const int stop = rng::between(static_cast<int>(split + 3), static_cast<int>(barRight - 3));
    const Millis run{static_cast<std::int64_t>(std::ceil((stop - barLeft) / 391 * 600))};
    wait(run - 1ms);
    EXPECT_NE(pointer->x, stop);
    EXPECT_TRUE(handOvers.empty());
    wait(1ms);
    EXPECT_DOUBLE_EQ(pointer->x, stop);
    ASSERT_EQ(handOvers.size(), 1U);
    EXPECT_EQ(handOvers.front(), 1700ms);
    EXPECT_TRUE(first->isVisible);
    wait(1499ms);
    EXPECT_DOUBLE_EQ(panel->alpha, 1);
    wait(200ms);
    EXPECT_NEAR(panel->alpha, 0.5, 0.02);
    EXPECT_FALSE(panel->isRemoved());
    wait(201ms);
    EXPECT_TRUE(panel->isRemoved());
    EXPECT_EQ(handOvers.size(), 1U);
}

TEST_F(VersusPanel, AStartSideThatIsNeitherShowsNoMarkAndStopsInSideAsSegment) {
    show("C", std::nullopt);
    EXPECT_FALSE(picture("first"));
    const double split = barLeft + 391 * 0.75;
    rng::seed(99999 + 300 + 100);
    const int stop = rng::between(static_cast<int>(barLeft + 3), static_cast<int>(split - 3));
    wait(3s);
    ASSERT_TRUE(picture("pointer"));
    EXPECT_DOUBLE_EQ(picture("pointer")->x, stop);
}

// A touch on the mask asks for the controls with a delay of 200 ms, and the panel goes 150 ms later; a second
// touch does nothing.
TEST_F(VersusPanel, ATouchCutsThePanelShortOnce) {
    show();
    wait(1200ms);
    input::postTouch(TouchPhase::began, SCREEN_CENTER);
    wait(1ms);
    ASSERT_EQ(handOvers.size(), 1U);
    EXPECT_EQ(handOvers.front(), 200ms);
    input::postTouch(TouchPhase::ended, SCREEN_CENTER);
    wait(147ms);
    EXPECT_FALSE(panel->isRemoved());
    wait(3ms);
    EXPECT_TRUE(panel->isRemoved());
    wait(5s);
    EXPECT_EQ(handOvers.size(), 1U);
}

// A touch after the pointer has stopped takes the panel away 150 ms later, and the controls are asked for once.
TEST_F(VersusPanel, ATouchAfterThePointerStoppedStillHandsOverOnce) {
    show();
    wait(3500ms);
    ASSERT_EQ(handOvers.size(), 1U);
    input::postTouch(TouchPhase::began, SCREEN_CENTER);
    input::postTouch(TouchPhase::ended, SCREEN_CENTER);
    wait(148ms);
    EXPECT_FALSE(panel->isRemoved());
    wait(3ms);
    EXPECT_TRUE(panel->isRemoved());
    EXPECT_EQ(handOvers.size(), 1U);
}

class Entrance : public StageTest {};

// The n-th of side B's armies drops after 300 + 140 × (n − 1) ms, from scale 3 to 1 in 150 ms; its shadow fades in
// over 200 ms after that; the panel comes when the last shadow is in: at 930 ms for three armies.
TEST_F(Entrance, SideBsArmiesDropInTurnAndThePanelFollowsTheLastShadow) {
    battleDialog::BattleParams params;
    params.setup.A.armys = {{1, 10, 1}};
    params.setup.B.armys = {{5, 10, 5}, {2, 0, 2}, {3, 10, 3}, {1, 10, 1}};
    const auto screen = battleDialog::create(params);
    std::vector<ArmyGroup> attackers;
    for (const auto& army : objectsUnder<battleUiUtils::ArmyGroupObject>(screen)) {
        if (army->y > HALF_H) attackers.push_back(army);
    }
    ASSERT_EQ(attackers.size(), 3U);
    // In the order of their slots, whatever the order of the list.
    std::ranges::sort(attackers, {}, [](const auto& army) { return army->troopType(); });
    screen->start();
    // The start runs on the next frame.
    engine::step(1ms);
    const auto panelShown = [&screen] {
        return std::ranges::any_of(objectsUnder<display::ImageObject>(screen),
                                   [](const Image& image) { return image->frame().name.ends_with("box_tips"); });
    };
    std::vector<int> landed(3, -1), shadowIn(3, -1);
    int panelAt = -1;
    for (int ms = 1; ms <= 1200; ++ms) {
        engine::step(1ms);
        for (std::size_t n = 0; n < 3; ++n) {
            const auto& army = attackers[n];
            if (ms < 300 + 140 * static_cast<int>(n)) {
                EXPECT_DOUBLE_EQ(army->xScale, 3) << n << " at " << ms;
                EXPECT_DOUBLE_EQ(army->shadow->alpha, 0) << n << " at " << ms;
            }
            if (landed[n] < 0 && army->xScale == 1) landed[n] = ms;
            if (shadowIn[n] < 0 && army->shadow->alpha == 1) shadowIn[n] = ms;
        }
        if (panelAt < 0 && panelShown()) panelAt = ms;
    }
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(landed[n], 300 + 140 * n + 150) << n;
        EXPECT_EQ(shadowIn[n], 300 + 140 * n + 150 + 200) << n;
    }
    EXPECT_EQ(panelAt, 930);
}

// Every odd army sways the scenery as it lands; the even ones do not.
TEST_F(Entrance, EveryOtherArmySwaysTheSceneryAsItLands) {
    battleEntrance::Entrance entrance{.ground = display::newRect(view, SCREEN_CENTER, SCREEN_SIZE)};
    for (int pos = 1; pos <= 4; ++pos) {
        entrance.armies.push_back(display::make<battleUiUtils::ArmyGroupObject>(
            view, battleUiUtils::ArmyGroupOptions{battle::Side::B, {1, 10, pos}, 0, view}));
    }
    std::vector<int> thuds;
    int ms = 0;
    entrance.onThud = [&thuds, &ms] { thuds.push_back(ms); };
    entrance.onEnd = [] {};
    battleEntrance::battleEntrance_view(entrance);
    for (ms = 1; ms <= 1500; ++ms) engine::step(1ms);
    ASSERT_EQ(thuds.size(), 2U);
    EXPECT_NEAR(thuds[0], 300 + 150, 1);
    EXPECT_NEAR(thuds[1], 300 + 2 * 140 + 150, 1);
}

// As an army lands the ground jolts: 50 ms still, then 5 right and 5 down in 50 ms, and back in 50 ms.
TEST_F(Entrance, TheGroundJoltsAsAnArmyLands) {
    const auto ground = display::newRect(view, SCREEN_CENTER, SCREEN_SIZE);
    battleEntrance::Entrance entrance{.ground = ground, .onThud = [] {}, .onEnd = [] {}};
    entrance.armies.push_back(display::make<battleUiUtils::ArmyGroupObject>(
        view, battleUiUtils::ArmyGroupOptions{battle::Side::B, {1, 10, 1}, 0, view}));
    const ArmyGroup army = entrance.armies.front();
    battleEntrance::battleEntrance_view(entrance);
    EXPECT_DOUBLE_EQ(army->alpha, 0);
    wait(300ms);
    EXPECT_DOUBLE_EQ(army->xScale, 3);
    wait(75ms);
    // Easing in by the exponent: well short of half way at half time.
    EXPECT_GT(army->xScale, 2.5);
    wait(75ms);
    EXPECT_DOUBLE_EQ(army->xScale, 1);
    EXPECT_DOUBLE_EQ(army->alpha, 1);
    EXPECT_EQ(ground->position(), SCREEN_CENTER);
    wait(50ms);
    EXPECT_EQ(ground->position(), SCREEN_CENTER);
    wait(51ms);
    EXPECT_NEAR(ground->x, SCREEN_CENTER.x + 5, 0.2);
    EXPECT_NEAR(ground->y, SCREEN_CENTER.y + 5, 0.2);
    wait(51ms);
    EXPECT_EQ(ground->position(), SCREEN_CENTER);
}

}  // namespace
