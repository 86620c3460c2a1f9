#include <algorithm>

#include "game/shop/model/goodsMod.h"
#include "game/trials/model/trialsMod.h"
#include "game/trials/screens/trialsUi.h"
#include "platform/shapes.h"
#include "tests/game/common/screenTest.h"

namespace {

using ResultScreen = CommonScreenTest;
using enum enums::goodsType;

/// The figure drawn with the frames of this digit set, left to right.
std::string digitsOf(std::string_view set) {
    std::vector<inspect::Item> digits;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name.find(std::string(set) + "_") != std::string::npos) digits.push_back(item);
    }
    std::ranges::sort(digits, {}, [](const inspect::Item& item) { return item.bounds.center().x; });
    std::string figure;
    for (const auto& item : digits) figure += item.name.back();
    return figure;
}

/// The first full-screen shape of the group: the backdrop under a screen.
Object backdropOf(const Group& group) {
    for (const auto& child : group->children()) {
        if (child.as<display::ShapeObject>() && child->width() >= SCREEN_W && child->height() >= SCREEN_H) {
            return child;
        }
    }
    return {};
}

// The result of a trials fight stands on a black backdrop at 90 %: the wounded of every kind summed, the awards a
// row of cells 150 apart centred on the screen, and a loss's word of comfort.
TEST_F(ResultScreen, TheResultSumsTheWoundedAndCentresTheAwards) {
    using Counts = std::map<int, std::int64_t>;
    trialsMod::saveLostInfo(TroopMap(Counts{{1, 120}, {2, 35}, {3, 7}}), TroopMap(Counts{{1, 4}, {2, 1}, {3, 2}}));
    const Awards awards{{.Type = GAME_GOLD, .Count = 40}, {.Type = WOOD, .Count = 3000}};
    trialsUi::showTrialsFightResult(false, awards);
    wait(10ms);
    const auto screen = globalGroup()->children().back().as<display::GroupObject>();
    const auto backdrop = backdropOf(screen);
    ASSERT_TRUE(backdrop);
    EXPECT_DOUBLE_EQ(backdrop->alpha, 0.9);
    EXPECT_EQ(digitsOf("trials_lost_red"), "162");
    EXPECT_TRUE(isShown("lose"));
    EXPECT_TRUE(isShown("城主不要气馁,提升实力后继续挑战"));
    EXPECT_TRUE(isShown("● 奖励"));
    const auto first = shown(goodsMod::getNewGoodsName(awards[0]));
    const auto second = shown(goodsMod::getNewGoodsName(awards[1]));
    ASSERT_EQ(first.size(), 1U);
    ASSERT_EQ(second.size(), 1U);
    EXPECT_NEAR(first.front()->localToContent().x, HALF_W - 75, 0.5);
    EXPECT_NEAR(second.front()->localToContent().x, HALF_W + 75, 0.5);

    globalGroup()->removeChildren();
    trialsMod::cleanShowLostInfo();
    trialsUi::showTrialsFightResult(true);
    wait(10ms);
    EXPECT_TRUE(isShown("win"));
    EXPECT_EQ(digitsOf("trials_lost_red"), "0");
    EXPECT_FALSE(isShown("城主不要气馁,提升实力后继续挑战"));
    EXPECT_FALSE(isShown("● 奖励"));
}

// A chapter's scroll lies over a dark mask at 70 %, and a tap closes it only once it has unrolled.
TEST_F(ResultScreen, TheChapterScrollClosesOnceUnrolled) {
    const auto scroll = trialsUi::createChapterInfo(3, 200ms);
    const auto mask = backdropOf(scroll);
    ASSERT_TRUE(mask);
    EXPECT_DOUBLE_EQ(mask->alpha, 0.7);
    wait(400ms);
    tap();
    EXPECT_FALSE(scroll->isRemoved());
    wait(200ms);
    EXPECT_TRUE(isShown("trials_chapter_describe3.jpg"));
    tap();
    EXPECT_TRUE(scroll->isRemoved());
}

}  // namespace
