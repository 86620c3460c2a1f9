/*
 * Builds award cells, each an icon with a name beside or below it, and checks the count badge, the
 * name's place and style, its wrapping and the drawing order. addAwardCell adds the icon and the
 * name to the parent group as separate children and returns both, so removing a cell means
 * removing each of them.
 */
#include "game/common/goodsIcon.h"
#include "platform/shapes.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/colors.h"

using namespace goodsMod;
using enum enums::goodsType;

namespace {

class AwardCells : public CommonScreenTest {
protected:
    // Stands at the screen's centre; cell and name positions are relative to it.
    Group view = display::newGroup({}, SCREEN_CENTER);
};

}  // namespace

TEST_F(AwardCells, TheBadgeCountsAsEachPlaceAsks) {
    struct Case {
        CountBadge badge;
        std::int64_t count;
        bool isCounted;
    };
    // Zero is what separates the first two kinds: always shows it as "0", unlessZero hides it.
    // With none, even a count of 7 stays hidden.
    const Case cases[]{{CountBadge::always, 0, true},
                       {CountBadge::always, 7, true},
                       {CountBadge::unlessZero, 0, false},
                       {CountBadge::unlessZero, 7, true},
                       {CountBadge::none, 7, false}};
    for (const auto& [badge, count, isCounted] : cases) {
        const auto cell = addAwardCell({.parent = view, .goods = {.Type = GAME_GOLD, .Count = count}, .count = badge});
        EXPECT_EQ(cell.icon->countTxt->isVisible, isCounted) << count;
        if (isCounted) {
            EXPECT_EQ(cell.icon->countTxt->text(), std::to_string(count));
        }
        display::remove(cell.icon);
        display::remove(cell.name);
    }
}

TEST_F(AwardCells, TheNameStandsWhereItIsToldFromTheIconsCentre) {
    const auto under = addAwardCell({.parent = view, .x = 100, .y = 40, .goods = {.Type = GAME_GOLD}});
    EXPECT_EQ(under.name->text(), "元宝");
    // With no nameAt given, the name stands 70 below the icon's centre: 40 + 70 = 110. The icon is
    // 110 wide by default, and the name has no outline unless a colour for one is passed.
    EXPECT_EQ(under.name->position(), (Point{100, 110}));
    EXPECT_DOUBLE_EQ(under.icon->width(), 110);
    EXPECT_DOUBLE_EQ(under.name->outlineWidth, 0);

    const auto beside = addAwardCell({.parent = view,
                                      .x = -200,
                                      .goods = {.Type = GAME_GOLD},
                                      .size = 80,
                                      .name = "赏金",
                                      .nameAt = {55, -18},
                                      .nameColor = 4,
                                      .outline = 12,
                                      .nameAnchor = Anchor::left});
    EXPECT_EQ(beside.name->text(), "赏金");
    // nameAt counts from the icon's centre at (-200, 0): -200 + 55 = -145 and 0 - 18 = -18.
    EXPECT_EQ(beside.name->position(), (Point{-145, -18}));
    // An anchor of 0 puts the name's left edge on that point, so a longer name grows away from the
    // icon.
    EXPECT_DOUBLE_EQ(beside.name->anchorX, 0);
    EXPECT_DOUBLE_EQ(beside.icon->width(), 80);
    EXPECT_EQ(beside.name->fill, uiMod::getNewColorParams(4));
    EXPECT_EQ(beside.name->outlineColor, uiMod::getNewColorParams(12));
    EXPECT_GT(beside.name->outlineWidth, 0);
}

TEST_F(AwardCells, OnlyANameLongerThanItsLimitWraps) {
    // Seven wide characters are 14 units.
    const std::pair<int, int> cases[]{{13, 2}, {14, 1}};
    for (const auto& [beyond, lines] : cases) {
        const auto cell = addAwardCell({.parent = view,
                                        .goods = {.Type = GAME_GOLD},
                                        .name = "七个字的名称长",
                                        .nameAnchor = Anchor::top,
                                        .nameAlign = Align::center,
                                        .wrapWidth = 80,
                                        .wrapsBeyond = beyond});
        EXPECT_EQ(cell.name->lineCount(), lines) << beyond;
    }
}

TEST_F(AwardCells, WhatLiesBetweenIsOverTheIconAndUnderTheName) {
    Object glow;
    // The callback runs after the icon is added and before the name, so whatever it puts into the
    // same parent lands between them.
    const auto cell = addAwardCell({.parent = view, .goods = {.Type = GAME_GOLD}, .between = [&](const FramedIcon&) {
                                        glow = display::newRect(view, {}, {120, 120}, Color::white());
                                    }});
    const auto& children = view->children();
    // Children are drawn in order, later ones on top, so this order is what puts the glow over the
    // icon and under the name.
    EXPECT_EQ(children, (std::vector<Object>{cell.icon, glow, cell.name}));
}
