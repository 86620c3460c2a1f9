#include <fmt/format.h>

#include "core/globals.h"
#include "game/activities/screens/welfareDialogs.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "tests/game/activities/welfareScreens.h"
#include "tests/support/requestTest.h"
#include "ui/widgets/colors.h"

namespace {

using namespace testing;
using ExchangeTiers = RequestTest;

/// Every shown text run together, whatever the lines it was wrapped into.
std::string allText() {
    std::string text;
    for (const auto& item : inspect::visibleItems()) {
        if (item.kind == inspect::Item::Kind::text) text += item.name;
    }
    std::erase(text, '\n');
    return text;
}

WelfareTier goldTier(std::int64_t cost, int limit, int made) {
    return {.awards = {{.Type = enums::goodsType::GAME_GOLD, .Id = 0, .Count = 7}},
            .costs = {{.Type = enums::goodsType::GAME_GOLD, .Id = 0, .Count = cost}},
            .exchanged = made,
            .exchangeLimit = limit};
}

// A spent tier shows its stamp and no button whatever is held; one short of a cost, a grey button that does nothing;
// one that can trade, the button that asks for it. Each counts the trades left over its limit.
TEST_F(ExchangeTiers, EachTierShowsTheControlOfItsState) {
    role.GameGold = 100;
    const auto row = std::make_shared<WelfareRow>(WelfareRow{
        .Type = WelfareType::exchange,
        .EndTime = in(3600),
        .tiers = {goldTier(10, 3, 3), goldTier(1000, 3, 1), goldTier(10, 2, 0)},
    });
    const auto dialog = collectExchangeDialog::create(display::newGroup(globalGroup()), row, {});
    settle();
    for (const char* line : {"可兑换次数:0/3", "可兑换次数:2/3", "可兑换次数:2/2"}) {
        EXPECT_EQ(itemsNamedTopFirst(line).size(), 1U) << line;
    }
    const auto stamps = itemsNamedTopFirst("collect_over");
    ASSERT_EQ(stamps.size(), 1U);
    EXPECT_NEAR(stamps[0].bounds.center().y, itemsNamedTopFirst("可兑换次数:0/3")[0].bounds.center().y, 100);
    const auto buttons = itemsNamedTopFirst("兑  换");
    ASSERT_GE(buttons.size(), 2U);
    // none stands in the spent tier's row, where the stamp is
    for (const auto& label : buttons) EXPECT_GT(std::abs(label.bounds.center().y - stamps[0].bounds.center().y), 60);
    // the labels of a grey button and of a live one, top first
    std::vector<Color> fills;
    for (const auto& label : buttons) {
        if (fills.empty() || fills.back() != label.object->fill) fills.push_back(label.object->fill);
    }
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front(), uiMod::getNewColorParams(3));
    EXPECT_NE(fills.back(), uiMod::getNewColorParams(3));

    tapAt(buttons.front().bounds.center());
    EXPECT_FALSE(hasSent()) << "a grey button asks nothing";
    tapAt(buttons.back().bounds.center());
    answer(R"({"actionId": 11252, "Type": 9, "Index": 3})", R"({"Stat": 1, "Info": "兑换道具不足"})");
    display::remove(dialog);
}

// The banner and its box follow the picture theme; the strip names both sides; the rules popup holds its four lines.
TEST_F(ExchangeTiers, TheBannerFollowsItsThemeAndTheRulesReadInFull) {
    struct Case {
        int imageId;
        const char* banner;
        const char* box;
    };
    const Case cases[] = {{1, "assets/unpack/other/activity_bg_9.jpg", "dialog_box_2"},
                          {2, "assets/unpack/other/activity_bg_9_guoqing.jpg", "assets/unpack/box/box_guoqing.png"}};
    for (const auto& [imageId, banner, box] : cases) {
        SCOPED_TRACE(imageId);
        const auto row = std::make_shared<WelfareRow>(WelfareRow{.Type = WelfareType::exchange,
                                                                 .Name = "集物兑换",
                                                                 .EndTime = in(3600),
                                                                 .ImageId = imageId,
                                                                 .Explain = "集齐道具即可兑换",
                                                                 .tiers = {goldTier(10, 1, 0)}});
        const auto dialog = collectExchangeDialog::create(display::newGroup(globalGroup()), row, {});
        settle();
        for (const char* name : {banner, box, "assets/unpack/bg/activity_bg.jpg", "activity_exchange_bar", "兑换条件",
                                 "兑换物品", "活动时间:", "集物兑换", "集齐道具即可兑换", "green_arrow"}) {
            EXPECT_FALSE(itemsNamedTopFirst(name).empty()) << name;
        }
        display::remove(dialog);
    }

    const auto row = std::make_shared<WelfareRow>(
        WelfareRow{.Type = WelfareType::exchange, .EndTime = in(3600), .ImageId = 1, .tiers = {goldTier(10, 1, 0)}});
    const auto dialog = collectExchangeDialog::create(display::newGroup(globalGroup()), row, {});
    settle();
    ASSERT_FALSE(itemsNamedTopFirst("btn_info").empty());
    tapAt(itemsNamedTopFirst("btn_info")[0].bounds.center());
    for (const char* line :
         {"兑换规则", "1、活动期间集齐相应数量的道具即可兑换物品，兑换将消耗收集的相应物品；",
          "2、活动期间收集的道具仅在活动内可兑换，活动结束后无法再兑换，未兑换完的道具下次活动可继续使用；",
          "3、已达成兑换资格的物品需手动兑换，未兑换的物品将不再进行补发；",
          "4、活动期间可兑换次数为0时，不可再进行兑换。"}) {
        EXPECT_THAT(allText(), HasSubstr(line));
    }
    display::remove(dialog);
}

// Goods given of a high level glow; the same goods as a cost never do.
TEST_F(ExchangeTiers, OnlyTheGoodsGivenGlow) {
    const welfareParts::Business business{
        {.ItemId = 5, .ItemName = "锦缎", .Comment = "上好锦缎", .ImgId = 1, .ItemLv = 4}};
    const AwardTriple silk{.Type = enums::goodsType::BUSINESS_ITEM, .Id = 5, .Count = 1};
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given);
        WelfareTier tier = goldTier(10, 1, 0);
        (given ? tier.awards : tier.costs) = {silk};
        const auto row = std::make_shared<WelfareRow>(
            WelfareRow{.Type = WelfareType::exchange, .EndTime = in(3600), .ImageId = 1, .tiers = {tier}});
        const auto dialog = collectExchangeDialog::create(display::newGroup(globalGroup()), row, business);
        settle();
        std::size_t glows = 0;
        display::forEachLeaf(dialog, [&glows](display::DisplayObject& leaf) {
            const auto* image = dynamic_cast<const display::ImageObject*>(&leaf);
            if (image && image->frame().name.starts_with("activity_award_effect")) ++glows;
        });
        EXPECT_EQ(glows > 0, given);
        display::remove(dialog);
    }
}

}  // namespace
