#include "game/common/celebrations.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/common/awardBox.h"
#include "game/common/awardGain.h"
#include "game/common/celebrationParts.h"
#include "game/common/gainEffects.h"
#include "game/common/sectChooser.h"
#include "game/common/shineEffects.h"
#include "game/role/model/fightPowerMod.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "tests/game/common/screenTest.h"

using namespace gameUiMod;
using enum enums::goodsType;
using Celebrations = CommonScreenTest;

TEST_F(Celebrations, ListsShareARunUnderTheFirstOptions) {
    showNewGettAwardEffect({.listFinish = [] { FAIL(); }});
    showNewGettAwardEffect({.itemList = {{.Type = GAME_GOLD, .Count = 3}}, .listFinish = counter()});
    wait(100ms);
    showNewGettAwardEffect(
        {.itemList = {{.Type = CRYSTAL, .Count = 4}}, .notInBag = true, .listFinish = [] { FAIL(); }});
    wait(400ms);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(shown("resource/6.png").size(), 1);
    wait(420ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown("resource/1.png").size(), 2);
    EXPECT_NEAR(shown(" + 3").at(0)->localToContent().y, HALF_H - 80, 0.5);
    wait(1100ms);
    EXPECT_EQ(globalGroup()->numChildren(), 0);
}

// Fifteen kinds never lie in the bag, so nothing flies there for them; crystal and the items fly.
TEST_F(Celebrations, OnlyWhatLiesInTheBagFliesToIt) {
    const enums::goodsType hidden[]{
        WOOD,    FOOD,      IRON,       MITHRIL,      EXP,           ROLE_BILL,           DONATE,     REAL_RES,
        VIP_EXP, GAME_GOLD, ROLE_POWER, ALLIANCE_EXP, ALLIANCE_BILL, ROLE_TRIALS_ATK_NUM, TIANDAO_EXP};
    const auto partsShown = [](enums::goodsType type) {
        globalGroup()->removeChildren();
        tween::cancelAll();
        showNewGettAwardEffect({.itemList = {{.Type = type, .Id = 1, .Count = 1}}});
        wait(320ms);
        return globalGroup()->numChildren();
    };
    // The banner alone, or the banner and the icon on its way to the bag.
    for (const auto type : hidden) EXPECT_EQ(partsShown(type), 1) << static_cast<int>(type);
    for (const auto type : {CRYSTAL, VALUE_ITEM, SPEED_ITEM, BOX_ITEM}) {
        EXPECT_EQ(partsShown(type), 2) << static_cast<int>(type);
    }
    globalGroup()->removeChildren();
}

// The online award rises 100 above the middle, then, at the first tap once it stands, goes to the bag in two legs:
// two thirds of the way at a scale of (1 - 0.2) * 2/3 in two thirds of 200 ms, then to the bag at 0.2, unseen.
TEST_F(Celebrations, TheOnlineAwardGoesToTheBagInTwoLegs) {
    const Group pop = onlineAwardEffect();
    wait(50ms);
    tap();
    wait(60ms);
    EXPECT_NEAR(pop->y, HALF_H - 100, 0.01);
    tap();
    wait(200.0ms * 2 / 3);
    EXPECT_NEAR(pop->x, HALF_W + (460 - HALF_W) * 2 / 3., 1);
    EXPECT_NEAR(pop->y, HALF_H + (SCREEN_H - 50 - HALF_H - 100) * 2 / 3., 1);
    EXPECT_NEAR(pop->xScale, 0.8 * 2 / 3, 0.01);
    wait(100ms);
    EXPECT_TRUE(pop->isRemoved());
}

TEST_F(Celebrations, TheQueueRecoversFromALogout) {
    showNewGettAwardEffect({.itemList = {{.Type = WOOD, .Count = 1}, {.Type = WOOD, .Count = 2}}});
    tween::cancelAll();
    globalGroup()->removeChildren();
    showNewGettAwardEffect({.itemList = {{.Type = WOOD, .Count = 3}}});
    wait(700ms);
    EXPECT_TRUE(isShown(" + 3"));
    EXPECT_FALSE(isShown(" + 2"));
}

TEST_F(Celebrations, TheChestIsClaimedOnceAndOnlyWhenReady) {
    const Group screen =
        show_awardBox({.itemList = {{.Type = WOOD, .Count = 1}, {.Type = IRON}, {.Type = FOOD, .Count = 2}},
                       .closeListener = counter()});
    tap();
    wait(1s);
    EXPECT_EQ(shown("resource/3.png").at(0)->localToContent(), (Point{220, 668}));
    EXPECT_EQ(shown("resource/4.png").at(0)->localToContent(), (Point{420, 668}));
    tap();
    tap();
    wait(1s);
    EXPECT_TRUE(screen->isRemoved());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown(" + 1").size(), 1);
    EXPECT_FALSE(isShown(" + 0"));
}

TEST_F(Celebrations, RecruitsHoldTheirPowerBackUntilTheBannerHasGone) {
    table("TcWudaoUpgrade", R"([{"Level":4,"FightPower":100,"D2Exp":40},{"Level":5,"FightPower":130}])");
    table("TcDisciple", R"([{"Id":1,"DiscipleType":1,"AbilityLevel":2}])");
    role.WudaoLevel = 5;
    const auto heldBack = [] { return fightPowerMod::getTotalFightPower() - fightPowerMod::getCurrentFightPower(); };
    createWudaoAddNum({.oldLevel = 4, .newLevel = 5, .fightPower = 77, .discipleType = 1, .count = 3});
    wait(2s);
    for (const auto* digit : {"gold_1", "gold_2", "gold_0"}) EXPECT_TRUE(isShown(digit));
    wait(1690ms);
    EXPECT_EQ(heldBack(), 107);
    wait(30ms);
    EXPECT_EQ(heldBack(), 0);
    wait(1400ms);
    tap();
    wait(500ms);
    EXPECT_TRUE(isShown("战斗力: +30"));
    tap();
    wait(20ms);
    EXPECT_EQ(globalGroup()->numChildren(), 0);
}

TEST_F(Celebrations, OnlyGainedResourcesFly) {
    showResourceAwardEffect({0, 0, 500, 0, -1});
    wait(750ms);
    EXPECT_EQ(shown("+500").at(0)->x, 150);
    // A plain green text: no outline is given to it.
    EXPECT_EQ(shown("+500").at(0).as<display::TextObject>()->outlineWidth, 0);
    EXPECT_EQ(globalGroup()->numChildren(), 4 * 20 + 1);
    wait(1500ms);
    EXPECT_EQ(globalGroup()->numChildren(), 0);
}

TEST_F(Celebrations, NothingRunsOnAfterClosing) {
    const Shine rays = createRayLine({});
    const auto tweens = tween::count();
    const auto timers = timer::count();
    gameUiMod2::showCureDicipleSkillEffect({{1, 5}});
    wait(1s);
    tap();
    wait(20ms);
    EXPECT_EQ(tween::count(), tweens);
    EXPECT_EQ(timer::count(), timers);
    rays->removeEffect();
    wait(2ms);
    EXPECT_EQ(tween::count(), 0);
}

TEST_F(Celebrations, TheLordStandsAtHisRegionsPlaceUnderItsMask) {
    struct Case {
        int region;
        Point levelUp;  // on the screen, in the level-up celebration
        Point shine;    // on the screen, in a shine placed at (HALF_W, 400)
    };
    // Region 0 is none, and stands as region 1.
    for (const Case& c :
         {Case{1, {356, 543}, {356, 623}}, Case{5, {243.5, 584}, {243.5, 694}}, Case{0, {356, 543}, {356, 623}}}) {
        SCOPED_TRACE(c.region);
        runtime::data::Role.RegionId = c.region;
        const std::string picture = fmt::format("role_whole_{}.png", std::max(c.region, 1));
        const Group levelUp = showRoleUpgradeEffect({.lv = 1, .nextLv = 2});
        wait(1s);
        const Object figure = shown(picture).at(0);
        EXPECT_EQ(figure->localToContent(), c.levelUp);
        EXPECT_EQ((Point{figure->maskX, figure->maskY}), (Point{HALF_W, HALF_H + 200}) - c.levelUp);
        display::remove(levelUp);

        const Shine shine = createRoleShineEffect({.parent = globalGroup(), .x = HALF_W, .y = 400});
        wait(1s);
        const Object shineFigure = shown(picture).at(0);
        EXPECT_EQ(shineFigure->localToContent(), c.shine);
        // The mask's offset is that of the region's point, whatever the place of the shine.
        const Point point = c.shine - Point{0, 60};
        EXPECT_EQ((Point{shineFigure->maskX, shineFigure->maskY}), (Point{HALF_W - point.x, HALF_H - point.y + 200}));
        shine->removeEffect();
        display::remove(shine);
        wait(20ms);
    }
}

TEST_F(Celebrations, AwardCellsGoThreeToARowTwoHundredApart) {
    // Wood, food, iron, crystal and ingots draw the resource pictures 3, 4, 2, 1 and 6.
    const Awards seven{{.Type = WOOD, .Count = 1},    {.Type = FOOD, .Count = 1},      {.Type = IRON, .Count = 1},
                       {.Type = CRYSTAL, .Count = 1}, {.Type = GAME_GOLD, .Count = 1}, {.Type = WOOD, .Count = 2},
                       {.Type = FOOD, .Count = 2}};
    const auto placesOf = [](std::string_view picture) {
        std::vector<Point> places;
        for (const Object& icon : shown(picture)) places.push_back(icon->localToContent());
        return places;
    };
    // The seventh starts a third row, beside the claim button.
    const Group chest = show_awardBox({.itemList = seven});
    wait(2s);
    EXPECT_THAT(placesOf("resource/3.png"), testing::ElementsAre(Point{140, HALF_H}, Point{500, HALF_H + 200}));
    EXPECT_THAT(placesOf("resource/4.png"), testing::ElementsAre(Point{320, HALF_H}, Point{140, HALF_H + 400}));
    EXPECT_THAT(placesOf("resource/2.png"), testing::ElementsAre(Point{500, HALF_H}));
    EXPECT_THAT(placesOf("resource/1.png"), testing::ElementsAre(Point{140, HALF_H + 200}));
    EXPECT_THAT(placesOf("resource/6.png"), testing::ElementsAre(Point{320, HALF_H + 200}));
    display::remove(chest);
    wait(20ms);

    const Group levelUp = showRoleUpgradeEffect({.itemList = seven, .lv = 1, .nextLv = 2});
    wait(2s);
    EXPECT_THAT(placesOf("resource/3.png"), testing::ElementsAre(Point{140, HALF_H + 70}, Point{500, HALF_H + 270}));
    EXPECT_THAT(placesOf("resource/4.png"), testing::ElementsAre(Point{320, HALF_H + 70}, Point{140, HALF_H + 470}));
    display::remove(levelUp);
    wait(20ms);
}

TEST_F(Celebrations, StarsRiseFromBelowAndStopWithEveryGroupOfTheirTag) {
    const Group parent = display::newGroup();
    const Group first = starEffect(parent, {}, "sharedStars");
    const Group second = starEffect(parent, {200, 0}, "sharedStars");
    const Group other = starEffect(parent, {400, 0}, "otherStars");
    ASSERT_EQ(first->numChildren(), 7);
    for (const auto& star : first->children()) {
        EXPECT_TRUE(star->x >= -90 && star->x <= 90 && star->y >= 100 && star->y <= 170) << star->x << "," << star->y;
    }
    wait(600ms);
    const auto places = [](const Group& group) {
        std::vector<std::tuple<double, double, double>> all;
        for (const auto& star : group->children()) all.emplace_back(star->y, star->xScale, star->rotation);
        return all;
    };
    tween::cancelTag("sharedStars");
    const auto held = std::pair{places(first), places(second)};
    const auto moving = places(other);
    wait(600ms);
    EXPECT_EQ(std::pair(places(first), places(second)), held);
    EXPECT_NE(places(other), moving);
    // What still runs is the other group's two loops for each of its stars.
    EXPECT_EQ(tween::count(), 14U);
}

// However small or large its own scale, an element grows in from a third of a unit, half seen.
TEST_F(Celebrations, ElementsGrowInFromAFixedScale) {
    for (const double own : {0.5, 1.0, 3.0}) {
        const Image icon = display::newImage(display::newGroup(), "assets/unpack/other/drink_cup.png");
        icon->setScale(own);
        celebration::growIn(icon, 100ms);
        EXPECT_DOUBLE_EQ(icon->xScale, 0.3) << own;
        EXPECT_DOUBLE_EQ(icon->alpha, 0.5) << own;
        wait(200ms);
        EXPECT_DOUBLE_EQ(icon->xScale, own);
        EXPECT_DOUBLE_EQ(icon->alpha, 1);
    }
}

// A name is written at its own size, however long, in the chest and in the level-up celebration alike.
TEST_F(Celebrations, AwardNamesKeepTheirSize) {
    const std::string name = "江湖豪侠珍藏百年的绝世佳酿";
    table("TcItemNumeric", fmt::format(R"([{{"ItemId": 1, "Type": 203, "Name": "{}", "ItemLv": 1}}])", name));
    const Awards awards{{.Type = VALUE_ITEM, .Id = 1, .Count = 1}, {.Type = VALUE_ITEM, .Id = 1, .Count = 2}};
    for (const bool isChest : {true, false}) {
        SCOPED_TRACE(isChest ? "chest" : "level-up");
        const Group screen = isChest ? show_awardBox({.itemList = awards})
                                     : showRoleUpgradeEffect({.itemList = awards, .lv = 1, .nextLv = 2});
        wait(2s);
        ASSERT_EQ(shown(name).size(), 2U);
        for (const Object& text : shown(name)) EXPECT_DOUBLE_EQ(text->xScale, 1);
        display::remove(screen);
        wait(20ms);
    }
}

// The number banners are their label, the number and the stars: nothing stands behind them.
TEST_F(Celebrations, NumberBannersStandOnNothing) {
    createRoleNumAddEffect(NumberKind::wudao, 12);
    createRoleNumAddEffect(NumberKind::fightPower, 30, 600);
    wait(1s);
    EXPECT_TRUE(isShown("text_effect_wudao"));
    EXPECT_TRUE(isShown("text_effect_fight_power"));
    EXPECT_FALSE(isShown("box_award_effect_bg"));
}

// The gain rises at its slot's x, the first slot's too.
TEST_F(Celebrations, GainsRiseAtTheirSlots) {
    showResourceAwardEffect({123456789, 0, 0, 0, 7});
    wait(750ms);
    EXPECT_EQ(shown("+123456789").at(0)->x, 30);
    EXPECT_EQ(shown("+7").at(0)->x, 510);
    wait(3s);
    // Crystal, wood, food, iron and mithril stand in the slots 1 to 5, 120 apart.
    showResourceAwardEffect({11, 22, 33, 44, 55});
    wait(750ms);
    for (const auto& [text, x] : {std::pair{"+11", 30}, std::pair{"+33", 150}, std::pair{"+44", 270},
                                  std::pair{"+22", 390}, std::pair{"+55", 510}}) {
        EXPECT_EQ(shown(text).at(0)->x, x) << text;
    }
}

// The figures of the sects fade and shrink by their distance from the middle as every page strip does by default.
TEST_F(Celebrations, ANeighbouringSectComesInAsAnyPageDoes) {
    gameUiMod2::createRoleImgView(globalGroup());
    wait(100ms);
    input::postTouch(TouchPhase::began, {HALF_W, 600});
    input::postTouch(TouchPhase::moved, {HALF_W - 300, 600});
    wait(20ms);
    const Object page = shown("role_whole_2.png").at(0)->parent();
    EXPECT_NEAR(page->alpha, 0.9, 0.01);
    EXPECT_NEAR(page->xScale, 0.85, 0.01);
    input::postTouch(TouchPhase::ended, {HALF_W - 300, 600});
    wait(1s);
}

// A banner: the icon 100 points left of the middle, 60 wide; the name 20 points right of it; the count right after.
TEST_F(Celebrations, ABannerLinesUpIconNameAndCount) {
    showNewGettAwardEffect({.itemList = {{.Type = WOOD, .Count = 3}}});
    wait(320ms);
    const auto boundsOf = [](std::string_view ending) {
        for (const auto& item : inspect::visibleItems()) {
            if (item.name.ends_with(ending)) return item.bounds;
        }
        return Bounds{};
    };
    EXPECT_NEAR(boundsOf("木材").xMin, HALF_W - 100 + 30 + 20, 1);
    EXPECT_NEAR(boundsOf(" + 3").xMin, boundsOf("木材").xMax, 1);
    // The name in colour 13, the count in colour 6, both at 24 points and the bonus.
    for (const auto& [text, colour] : {std::pair{"木材", 13}, std::pair{" + 3", 6}}) {
        SCOPED_TRACE(text);
        const auto label = shown(text).at(0).as<display::TextObject>();
        EXPECT_EQ(label->fill, uiMod::getNewColorParams(colour));
        EXPECT_EQ(label->fontSize(), 24 + addTxtSize);
    }
}

// The icon pops to 200 below the middle, then covers four fifths of the height to the bag in two thirds of the flight.
TEST_F(Celebrations, AGainFliesToTheBagInTwoLegs) {
    showNewGettAwardEffect({.itemList = {{.Type = CRYSTAL, .Count = 1}}});
    const auto flyingIcon = []() -> Object {
        for (const Object& icon : shown("resource/1.png")) {
            const Object framed = icon->parent()->parent();
            if (framed->parent() == globalGroup()) return framed;
        }
        return {};
    };
    wait(302ms + 200ms);
    ASSERT_TRUE(flyingIcon());
    EXPECT_NEAR(flyingIcon()->y, HALF_H + 200, 1);
    wait(1ms + 467ms);
    EXPECT_NEAR(flyingIcon()->y, HALF_H + 200 + (SCREEN_H - 50 - HALF_H - 200) * 4 / 5., 2);
    wait(234ms);
    EXPECT_FALSE(flyingIcon());
}
