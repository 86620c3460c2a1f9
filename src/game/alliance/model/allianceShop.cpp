/*
 * Sends the shop's requests and keeps the member's notes and contribution in step with the
 * replies. Prices and conditions come from the item's design row, not from the shop entry. Replies
 * are stored before the caller's callback runs, so a screen redrawn there already sees the new
 * balance. Buying and taking off sale also let the sold meanwhile answer through to the caller.
 */
#include "game/alliance/model/allianceShop.h"

#include "core/net/netProtocol.h"
#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceLookups.h"
#include "game/alliance/model/allianceMod.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/goodsMod.h"

namespace allianceShop {
namespace {

constexpr int soldMeanwhile = 1;

// Only askShop and buy use this text form; the other requests pass on the optional itself.
std::string allianceId() {
    return allianceMod::getAllianceInfo().value_or("");
}

/// Hands `Stat` 0 and 1 over, and shows the server's words for any other.
template <class R>
std::function<void(const R&)> acceptingSold(std::function<void(const R&)> then) {
    return [then = std::move(then)](const R& reply) {
        // Of the replies that reach this handler only Stat 1 goes on to the caller. Success takes
        // the plain handler, which send gets beside this one.
        if (reply.Stat != soldMeanwhile) return netProtocol::showRefusal(reply);
        if (then) then(reply);
    };
}

}  // namespace

std::vector<std::int64_t> thresholds() {
    return getSettingMod::getEnvCfg<std::vector<std::int64_t>>("AllianceItemDonateLv");
}

// With tiers {0, 100, 500}, a need of 50 gives 1, a need of 100 gives 2 because 500 is the first
// next threshold above it, and 500 gives 3. A need equal to a threshold thus belongs to the tier
// that it starts.
int tierOf(std::int64_t needed, const std::vector<std::int64_t>& tiers) {
    for (std::size_t i = 0; i + 1 < tiers.size(); ++i) {
        if (tiers[i + 1] > needed) return static_cast<int>(i) + 1;
    }
    // No next threshold lies above the need, so it is the last tier; an empty list still gives 1.
    return static_cast<int>(std::max<std::size_t>(tiers.size(), 1));
}

int sharePercent() {
    return getSettingMod::getEnvCfg("BuyItemAddAllnBillPercent", 90);
}

int rackCapacity(int extendCount) {
    return allianceMod::getStorehouseRackNum(extendCount);
}

std::int64_t needDonate(const ShopItem& item) {
    return goodsMod::getItemCfg(item.ItemType, item.ItemId).NeedDonate;
}

std::int64_t costBill(const ShopItem& item) {
    return goodsMod::getItemCfg(item.ItemType, item.ItemId).CostBill;
}

Price condition(const ShopItem& item) {
    return Price::contribution(needDonate(item));
}

Price price(const ShopItem& item) {
    return Price::notes(costBill(item));
}

void askShop(std::function<void(const ShopReply&)> then) {
    allianceActions::shop.send({.AllianceId = allianceId()}, [then = std::move(then)](const ShopReply& reply) {
        runtime::data::TbAllianceMember.Bill = reply.Bill;
        runtime::data::TbAllianceMember.TotalDonate = reply.Donate;
        if (then) then(reply);
    });
}

void buy(const ShopItem& item, std::function<void(const ShopBuyReply&)> then) {
    // Holds copies of the item and the callback, since the reply arrives after buy has returned,
    // and it serves both handlers below.
    const auto bought = [item, then](const ShopBuyReply& reply) {
        // When the item was sold to another, the notes and the bag stay as they are, but the
        // caller still hears of it.
        if (reply.ok()) {
            runtime::data::TbAllianceMember.Bill = reply.Bill;
            goodsMod::newAwardGoods({.Type = item.ItemType, .Id = item.ItemId, .Count = 1}, true);
        }
        if (then) then(reply);
    };
    allianceActions::shopBuy.send({.AllianceId = allianceId(), .RackId = item.RackId}, bought,
                                  acceptingSold<ShopBuyReply>(bought));
}

void askStorehouse(std::function<void(const StorehouseReply&)> then) {
    allianceActions::storehouse.send({.AllianceId = allianceMod::getAllianceInfo()}, std::move(then));
}

void askOnSale(std::function<void(const OnSaleReply&)> then) {
    allianceActions::onSale.send({.AllianceId = allianceMod::getAllianceInfo()}, std::move(then));
}

void putOnSale(const ShopItem& item, std::function<void()> then) {
    allianceActions::putOnSale.send(
        {.AllianceId = allianceMod::getAllianceInfo(), .ItemType = item.ItemType, .ItemId = item.ItemId},
        [then = std::move(then)](const Reply&) {
            if (then) then();
        });
}

void takeOff(const ShopItem& item, std::function<void(const Reply&)> then) {
    allianceActions::takeOffSale.send({.AllianceId = allianceMod::getAllianceInfo(), .RackId = item.RackId}, then,
                                      acceptingSold<Reply>(then));
}

}  // namespace allianceShop
