#pragma once

#include <cstdint>

#include "core/enums/goods.h"
#include "core/hooks.h"
#include "game/rules/tableTypes.h"

/// What a purchase costs, in any currency the player holds. The currency is written as goods are: `GAME_GOLD` for
/// ingots, `ROLE_BILL` and `DONATE` for the player's silver notes and contribution in the alliance, `ESSENCE`,
/// `CRYSTAL` to `MITHRIL` for the resources, and any type of the bag with its item's id (pieces among them).
struct Price {
    enums::goodsType currency = enums::goodsType::GAME_GOLD;
    std::int64_t amount = 0;
    int id = 0;  ///< The item, for goods of the bag.

    static Price ingots(std::int64_t amount) { return {.amount = amount}; }
    static Price notes(std::int64_t amount) { return {.currency = enums::goodsType::ROLE_BILL, .amount = amount}; }
    static Price contribution(std::int64_t amount) { return {.currency = enums::goodsType::DONATE, .amount = amount}; }
    static Price essence(std::int64_t amount) { return {.currency = enums::goodsType::ESSENCE, .amount = amount}; }
    /// A resource by its type, from 1 (`resourceType`); the sixth is the ingots.
    static Price resource(int type, std::int64_t amount);
    static Price goods(enums::goodsType type, int id, std::int64_t amount) {
        return {.currency = type, .amount = amount, .id = id};
    }
    static Price of(const AwardTriple& cost) { return goods(cost.Type, cost.Id, cost.Count); }
};

namespace logicMod {

/// How much the player holds of the price's currency; 0 of goods that the bag lacks.
std::int64_t heldOf(const Price& price);
/// Whether the player holds at least the price: what refuses a purchase, greys its button or colours its cost.
bool canPay(const Price& price);
/// The same of a holding read earlier, as the figure that a dialog shows from its opening.
bool canPay(const Price& price, std::int64_t held);

}  // namespace logicMod

namespace prices {

/// The player's silver notes (`ROLE_BILL`) or contribution (`DONATE`), which the alliance's model keeps.
inline Hook<std::int64_t(enums::goodsType currency)> allianceHolding;

}  // namespace prices
