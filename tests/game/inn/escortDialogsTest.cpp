#include <set>

#include "core/runtime/runtime.h"
#include "game/inn/model/expressMod.h"
#include "game/inn/screens/escortDialogs.h"
#include "game/inn/screens/expressUi.h"
#include "game/rules/goodsRecords.h"
#include "platform/inspect.h"
#include "tests/game/inn/cartChangeTest.h"
#include "tests/support/displayTree.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/maskLayer.h"

namespace {

using EscortDialogs = CartChangeTest;

constexpr int robToken = 10;

// An aimed robbery costs one token: the count held reads in green from exactly one, in red with none.
TEST_F(EscortDialogs, TheTokensHeldReadInGreenFromOneAndInRedWithNone) {
    const struct {
        std::int64_t held;
        int colour;
    } cases[] = {{1, uiMod::palette::darkGreen}, {0, uiMod::palette::deepRed}};
    for (const auto& [held, colour] : cases) {
        SCOPED_TRACE(held);
        runtime::data::TbItem = {};
        if (held > 0) {
            runtime::data::TbItem = {
                tbItem::create({.ItemType = enums::goodsType::SPECIAL_ITEM, .ItemId = robToken, .Count = held})};
        }
        globalGroup()->removeChildren();
        expressUi::showRobOtherBox({.targetName = "张三", .targetId = WireId("7")});
        wait(10ms);
        // The cost line's own "1" reads in green too.
        int found = 0;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name != std::to_string(held)) continue;
            ++found;
            EXPECT_EQ(item.object->fill, uiMod::getNewColorParams(colour));
        }
        EXPECT_GE(found, 1);
    }
}

// With the cart at level 2, a row's flag count reads light only where a flag is held and the level is higher; the
// current level and the rows without a flag read in red.
TEST_F(EscortDialogs, TheCartChangeColoursEachFlagCountByWhetherItCanChange) {
    expressMod::setDartCarLevel(2);
    const auto flagOf = [](int level) { return expressMod::flagPrice(level).id; };
    runtime::data::TbItem = {
        tbItem::create({.ItemType = enums::goodsType::CHARGE_FLAG, .ItemId = flagOf(2), .Count = 1}),
        tbItem::create({.ItemType = enums::goodsType::CHARGE_FLAG, .ItemId = flagOf(3), .Count = 1})};
    escortDialogs::openChangeCar();
    wait(500ms);
    std::vector<inspect::Item> counts;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == "1/1" || item.name == "0/1") counts.push_back(item);
    }
    std::ranges::sort(counts, {}, [](const inspect::Item& item) { return item.bounds.yMin; });
    std::vector<std::pair<std::string, Color>> seen;
    for (const auto& item : counts) seen.emplace_back(item.name, item.object->fill);
    const auto light = uiMod::getNewColorParams(1);
    const auto red = uiMod::getNewColorParams(uiMod::palette::deepRed);
    EXPECT_EQ(seen,
              (std::vector<std::pair<std::string, Color>>{{"1/1", red}, {"1/1", light}, {"0/1", red}, {"0/1", red}}));
    expressMod::resetExpressData();
}

// The robbery's outcome, won or lost, lies over a mask that darkens the road to 0.9; the escort master talks over one
// of 0.8.
TEST_F(EscortDialogs, TheRobberysOutcomeAndTheMastersTalkLieOverTheirMasks) {
    for (const Group& outcome : {expressUi::showRobSuccessEffect("(听雨)燕归南"), expressUi::showRobFaildEffect()}) {
        const auto mask = outcome->child(0).as<uiMod::MaskObject>();
        ASSERT_TRUE(mask);
        EXPECT_NEAR(mask->alpha, 0.9, 0.001);
        display::remove(outcome);
    }
    escortDialogs::openChat({});
    const auto talk = topLayer();
    ASSERT_TRUE(talk.mask);
    EXPECT_NEAR(talk.mask->alpha, 0.8, 0.001);
    display::remove(talk.layer);
}

// A cart's rewards stand 100 apart in one row, or 80 apart when there are more than five.
TEST_F(EscortDialogs, ACartsRewardsCloseUpBeyondFive) {
    for (const auto& [count, pitch] : {std::pair{5, 100.0}, std::pair{6, 80.0}}) {
        const Group row = display::newGroup(globalGroup());
        expressUi::addAwardRow(row, {HALF_W, 680}, Awards(count, Award{enums::goodsType::WOOD, 0, 100}));
        std::set<double> places;
        for (int index = 0; index < row->numChildren(); ++index) places.insert(row->child(index)->x);
        ASSERT_EQ(places.size(), static_cast<std::size_t>(count));
        for (auto left = places.begin(), right = std::next(left); right != places.end(); ++left, ++right) {
            EXPECT_DOUBLE_EQ(*right - *left, pitch) << count << " rewards";
        }
        EXPECT_DOUBLE_EQ(*places.begin() + *places.rbegin(), 2 * HALF_W) << "centred";
        display::remove(row);
    }
}

// A level's rewards stand three to a row: seven of them give three rows and a bubble 392 + 2 × 130 high.
TEST_F(EscortDialogs, ALevelsRewardsBubbleGrowsByARowOfThree) {
    table("TcChargeDartCarCfg", R"([{"CarType": 2, "Comment": [[203, 0, 1], [203, 0, 2], [203, 0, 3], [203, 0, 4],
                                                                  [203, 0, 5], [203, 0, 6], [203, 0, 7]]}])");
    ASSERT_NO_FATAL_FAILURE(openFirstLevelsRewards());
    double top = SCREEN_H;
    double bottom = 0;
    for (const auto& item : inspect::visibleItems()) {
        if (!item.name.ends_with("box_popup_1.png")) continue;
        top = std::min(top, item.bounds.yMin);
        bottom = std::max(bottom, item.bounds.yMax);
    }
    EXPECT_NEAR(bottom - top, 392 + 2 * 130, 1);
    expressMod::resetExpressData();
}

}  // namespace
