#include "game/shop/model/itemRequests.h"

#include "core/net/netProtocol.h"
#include "game/rules/roleRtUtils.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/goodsMod.h"

namespace itemRequests {
namespace {

constexpr int useAction = 10407;
constexpr int buyAction = 10408;
constexpr int buyAndUseAction = 10409;

struct PurchaseReply : Reply {
    std::optional<std::int64_t> GameGold;
};
RECORD(PurchaseReply, GameGold)

Value itemParams(enums::goodsType type, int itemId) {
    return {{"ItemType", static_cast<int>(type)}, {"ItemId", itemId}};
}

void requestUse(int action, enums::goodsType type, int itemId, std::optional<std::int64_t> number, OnUsed onUsed) {
    Value params = itemParams(type, itemId);
    if (number) params["ItemNum"] = *number;
    netProtocol::roleAction(action, params, [=](const Value& fields) {
        const auto reply = readReply<ItemUseReply>(fields);
        if (!reply.ok()) return netProtocol::showRefusal(reply);
        goodsMod::useItem(reply, type, itemId);
        if (fields.has("Count")) goodsMod::updateItemNum(type, itemId, reply.Count);
        rtUtils::role::updateRoleGameGold(reply.GameGold);
        onUsed(reply);
    });
}

}  // namespace

void use(enums::goodsType type, int itemId, std::optional<std::int64_t> number, OnUsed onUsed) {
    requestUse(useAction, type, itemId, number, std::move(onUsed));
}

void buyAndUse(enums::goodsType type, int itemId, OnUsed onUsed) {
    requestUse(buyAndUseAction, type, itemId, {}, std::move(onUsed));
}

void buy(enums::goodsType type, int itemId, std::int64_t number, std::function<void()> onBought) {
    Value params = itemParams(type, itemId);
    params["BuyNum"] = number;
    netProtocol::request<PurchaseReply>(buyAction, params, [=](const PurchaseReply& reply) {
        rtUtils::role::updateRoleGameGold(reply.GameGold);
        goodsMod::newAwardGoods({type, itemId, number}, /*toBag=*/true);
        onBought();
    });
}

}  // namespace itemRequests
