#include "game/common/valueItems.h"

#include <algorithm>

#include "core/net/netProtocol.h"
#include "game/rules/roleRtUtils.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/itemUse.h"

namespace valueItems {
namespace {

using enums::goodsType::VALUE_ITEM;

constexpr int useAction = 10407;
constexpr int buyAndUseAction = 10409;
constexpr int resourceGoodsBase = 200;
constexpr std::array buyablePrices{15, 120, 400, 1980};
constexpr int hiddenPrice = 60;

struct ValueItemReply : Reply {
    std::optional<std::int64_t> Count;
    std::optional<std::int64_t> GameGold;
    Value UpdateFields;
};
RECORD(ValueItemReply, Count, GameGold, UpdateFields)

void request(int action, int itemId, Value params, Completion completion) {
    params["ItemType"] = VALUE_ITEM;
    params["ItemId"] = itemId;
    netProtocol::request<ValueItemReply>(action, std::move(params), [itemId, completion](const ValueItemReply& reply) {
        goodsMod::useItem({.UpdateFields = reply.UpdateFields}, VALUE_ITEM, itemId);
        if (reply.Count) goodsMod::updateItemNum(VALUE_ITEM, itemId, *reply.Count);
        rtUtils::role::updateRoleGameGold(reply.GameGold);
        completion(reply.Count.value_or(0));
    });
}

}  // namespace

std::string resourceName(int resource) {
    static constexpr std::array names{"水晶", "铁矿", "木材", "粮食", "秘银", "元宝"};
    return nth(names, resource, "");
}

std::int64_t ownedCount(const ItemRow& item) {
    const auto entry = logicMod::getItemInfo(VALUE_ITEM, item.ItemId);
    return entry ? entry->Count : 0;
}

State stateOf(const ItemRow& item, std::int64_t count) {
    if (count > 0) return State::usable;
    return std::ranges::count(buyablePrices, item.Price) > 0 ? State::buyable : State::unavailable;
}

std::vector<ItemRow> listed(int resource) {
    std::vector<ItemRow> items;
    for (const auto& item : getSetting::TcItemNumeric) {
        if (static_cast<int>(item.Type) != resourceGoodsBase + resource) continue;
        const bool isOnShow = item.Price >= buyablePrices.front() && item.Price != hiddenPrice;
        if (isOnShow || ownedCount(item) > 0) items.push_back(item);
    }
    return items;
}

void use(const ItemRow& item, std::int64_t number, Completion completion) {
    request(useAction, item.ItemId, {{"ItemNum", number}}, std::move(completion));
}

void buyAndUse(const ItemRow& item, Completion completion) {
    request(buyAndUseAction, item.ItemId, {}, std::move(completion));
}

}  // namespace valueItems
