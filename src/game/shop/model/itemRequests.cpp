/*
 * Sends item requests to the server and applies the answers locally. Use and buy-and-use share one
 * path and differ in the action sent: the effect goes through goodsMod, then the count and the
 * balance are set, and last the caller hears of it. A plain purchase adds the goods itself.
 */
#include "game/shop/model/itemRequests.h"

#include "core/net/netProtocol.h"
#include "game/shop/model/actions.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/roleRtUtils.h"

namespace itemRequests {
namespace {

void requestUse(const net::Action<shopActions::ItemUseRequest, net::RawReply>& action, enums::goodsType type,
                int itemId, std::optional<std::int64_t> number, OnUsed onUsed, bool noEffect = false) {
    action.exchange({.ItemType = type, .ItemId = itemId, .ItemNum = number}, [=](const Value& fields) {
        const auto reply = readReply<ItemUseReply>(fields);
        if (!reply.ok()) return netProtocol::showRefusal(reply);
        goodsMod::useItem(reply, type, itemId, noEffect);
        // Count is 0 when the reply lacks it, so without this test a missing field would be taken
        // for none left.
        if (fields.has("Count")) goodsMod::updateItemNum(type, itemId, reply.Count);
        rtUtils::role::updateRoleGameGold(reply.GameGold);
        onUsed(reply);
    });
}

}  // namespace

void use(enums::goodsType type, int itemId, std::optional<std::int64_t> number, OnUsed onUsed, bool noEffect) {
    requestUse(shopActions::useItem, type, itemId, number, std::move(onUsed), noEffect);
}

void buyAndUse(enums::goodsType type, int itemId, OnUsed onUsed) {
    requestUse(shopActions::buyAndUseItem, type, itemId, {}, std::move(onUsed));
}

void buy(enums::goodsType type, int itemId, std::int64_t number, std::function<void()> onBought) {
    shopActions::buyItem.send({.ItemType = type, .ItemId = itemId, .BuyNum = number},
                              [=](const shopActions::PurchaseReply& reply) {
                                  rtUtils::role::updateRoleGameGold(reply.GameGold);
                                  // Only the balance is read from the reply; the goods come from
                                  // the request's own type, id and number.
                                  goodsMod::newAwardGoods({type, itemId, number}, /*toBag=*/true);
                                  onBought();
                              });
}

}  // namespace itemRequests
