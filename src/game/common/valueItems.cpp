/*
 * Finds a resource's value items, judges whether each can be used or bought, and hands uses and
 * purchases to `itemRequests`. `stateOf` takes the count from its caller, so the count a
 * `Completion` brings can be passed straight in without another lookup.
 */
#include "game/common/valueItems.h"

#include <algorithm>

#include "game/rules/runtimeLookups.h"
#include "game/shop/model/itemRequests.h"

namespace valueItems {
namespace {

using enums::goodsType::VALUE_ITEM;

constexpr int resourceGoodsBase = 200;
constexpr std::array buyablePrices{15, 120, 400, 1980};
constexpr int hiddenPrice = 60;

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
    // Owning the item outweighs its price: even one whose price is not among `buyablePrices` is
    // usable.
    if (count > 0) return State::usable;
    return std::ranges::count(buyablePrices, item.Price) > 0 ? State::buyable : State::unavailable;
}

std::vector<ItemRow> listed(int resource) {
    std::vector<ItemRow> items;
    for (const auto& item : getSetting::TcItemNumeric) {
        if (static_cast<int>(item.Type) != resourceGoodsBase + resource) continue;
        // A price of 60, or one below 15, keeps an item out of the list until the player owns
        // some. Listed does not mean buyable: an unowned item at 100 appears, yet `stateOf` calls
        // it unavailable.
        const bool isOnShow = item.Price >= buyablePrices.front() && item.Price != hiddenPrice;
        if (isOnShow || ownedCount(item) > 0) items.push_back(item);
    }
    return items;
}

void use(const ItemRow& item, std::int64_t number, Completion completion) {
    itemRequests::use(VALUE_ITEM, item.ItemId, number,
                      [completion](const ItemUseReply& reply) { completion(reply.Count); });
}

void buyAndUse(const ItemRow& item, Completion completion) {
    itemRequests::buyAndUse(VALUE_ITEM, item.ItemId,
                            [completion](const ItemUseReply& reply) { completion(reply.Count); });
}

}  // namespace valueItems
