/*
 * Tells how much the player holds of a price's currency and whether that covers the amount. One
 * `canPay` looks the holding up through `heldOf` and passes it to the other, which only compares.
 */
#include "game/rules/prices.h"

#include "core/runtime/runtime.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/runtimeLookups.h"

using enums::goodsType;

Price Price::resource(int type, std::int64_t amount) {
    // Ingots are priced as `GAME_GOLD`, so they must leave before the arithmetic below.
    if (type == resourceType::ingots) return ingots(amount);
    // Type 1 gives `CRYSTAL` itself and type 5 the fourth value after it, so the enumerators must
    // stay consecutive and in `resourceType` order.
    return goods(static_cast<goodsType>(static_cast<int>(goodsType::CRYSTAL) - 1 + type), 0, amount);
}

namespace logicMod {

std::int64_t heldOf(const Price& price) {
    const auto& role = runtime::data::Role;
    switch (price.currency) {
        case goodsType::GAME_GOLD:
            return role.GameGold;
        case goodsType::ESSENCE:
            return role.Essence;
        case goodsType::ROLE_BILL:
        case goodsType::DONATE:
            return prices::allianceHolding(price.currency);
        case goodsType::CRYSTAL:
        case goodsType::IRON:
        case goodsType::WOOD:
        case goodsType::FOOD:
        case goodsType::MITHRIL:
            // Undoes the step in `Price::resource`: `CRYSTAL` becomes 1 again.
            return nth(getResValue(), static_cast<int>(price.currency) - static_cast<int>(goodsType::CRYSTAL) + 1);
        default: {
            const auto entry = getItemInfo(price.currency, price.id);
            return entry ? entry->Count : 0;
        }
    }
}

bool canPay(const Price& price) {
    return canPay(price, heldOf(price));
}

bool canPay(const Price& price, std::int64_t held) {
    // An exact match pays.
    return held >= price.amount;
}

}  // namespace logicMod
