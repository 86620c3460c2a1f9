/*
 * Runs the black market: asks for the offer, renews it, buys from it, and prepares entries for
 * display. Replies to askOffer and renew pass through takingOffer, which updates ingots and the
 * day's renewal count before the caller's continuation sees the reply. A purchase likewise settles
 * notes and bag first. The remaining functions read settings, item rows or the stored notes and
 * change nothing.
 */
#include "game/alliance/model/allianceMarket.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/common/text.h"
#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceMod.h"
#include "game/rules/rounding.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/goodsMod.h"

namespace allianceMarket {
namespace {

using namespace runtime::data;

constexpr int hour = 3600;

/// The shortest form that reads back as the value: 2, 1.5, 0.25.
std::string number(double value) {
    return fmt::format("{}", value);
}

/// A paid renewal's ingots.
std::function<void(const MarketReply&)> takingOffer(std::function<void(const MarketReply&)> then) {
    return [then = std::move(then)](const MarketReply& reply) {
        if (reply.GameGold) {
            Role.GameGold = *reply.GameGold;
            TbAllianceMember.TodayRefreshMarket = logicMod::plusOne(TbAllianceMember.TodayRefreshMarket);
        }
        if (then) then(reply);
    };
}

}  // namespace

// Sorts its own copy by ascending class number. The sort is stable, so entries of one class stay
// in the order they came in.
std::vector<MarketGoods> sorted(std::vector<MarketGoods> goods) {
    std::ranges::stable_sort(goods, {}, &MarketGoods::ItemClass);
    return goods;
}

// With costs 10, 20, 50, no renewal yet gives 10, two give 50, and seven still give 50. A negative
// count is taken as 0 before the cast to unsigned; an empty list makes renewal cost 0.
std::int64_t renewalCost(int renewedToday) {
    const auto costs = getSettingMod::getEnvCfg<std::vector<std::int64_t>>("AllianceRefreshMarketCost");
    if (costs.empty()) return 0;
    return costs[std::min<std::size_t>(static_cast<std::size_t>(std::max(renewedToday, 0)), costs.size() - 1)];
}

std::int64_t bills() {
    return TbAllianceMember.Bill;
}

Price price(const MarketGoods& goods) {
    return Price::notes(goods.NeedBill);
}

std::string itemName(const MarketGoods& goods) {
    const auto row = goodsMod::getItemCfg(goods.ItemType, goods.ItemId);
    return row.ItemName.empty() ? row.Name : row.ItemName;
}

// The text comes from Comment, or from Desc when that is empty. Placeholders are filled only for a
// positive BuffSecond; otherwise they stay in the text as written.
std::string description(const MarketGoods& goods) {
    const auto row = goodsMod::getItemCfg(goods.ItemType, goods.ItemId);
    std::string text = row.Comment.empty() ? row.Desc : row.Comment;
    if (row.BuffSecond > 0) {
        // Dividing as double keeps fractions of an hour: 5400 seconds read as 1.5, 7200 as 2.
        text = common::fill(
            text, {{"{value}", number(row.BuffValue)}, {"{hour}", number(row.BuffSecond / static_cast<double>(hour))}});
    }
    return text;
}

void askOffer(std::function<void(const MarketReply&)> then) {
    allianceActions::market.send({.AllianceId = allianceMod::getAllianceInfo().value_or("")},
                                 takingOffer(std::move(then)));
}

void renew(std::function<void(const MarketReply&)> then) {
    allianceActions::marketRenew.send({.AllianceId = allianceMod::getAllianceInfo().value_or("")},
                                      takingOffer(std::move(then)));
}

void buy(const MarketGoods& goods, std::function<void()> then) {
    allianceActions::marketBuy.send({.AllianceId = allianceMod::getAllianceInfo().value_or(""), .Idx = goods.Idx},
                                    [goods, then = std::move(then)](const MarketBuyReply& reply) {
                                        // Takes the balance from the server instead of subtracting
                                        // the price here, so the stored notes cannot drift from
                                        // the server's.
                                        TbAllianceMember.Bill = reply.RemainBill;
                                        goodsMod::newAwardGoods(
                                            {.Type = goods.ItemType, .Id = goods.ItemId, .Count = 1}, true);
                                        if (then) then();
                                    });
}

}  // namespace allianceMarket
