#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/alliance/model/actions.h"
#include "game/rules/prices.h"

/// The alliance's shop, whose racks managers fill from the storehouse and members buy from with silver notes.
namespace allianceShop {

/// The contribution thresholds of the tiers, ascending.
std::vector<std::int64_t> thresholds();
/// The tier, from 1, of an item that needs that contribution: the first whose next threshold is above it.
int tierOf(std::int64_t needDonate, const std::vector<std::int64_t>& tiers);
/// The share of a price that goes to the alliance, in per cent.
int sharePercent();
int rackCapacity(int extendCount);

std::int64_t needDonate(const ShopItem& item);
std::int64_t costBill(const ShopItem& item);
/// What an item asks: the contribution that it needs reached, and the notes that it costs.
Price condition(const ShopItem& item);
Price price(const ShopItem& item);

/// The notes and contribution of the reply are kept in the membership record, which prices are paid from.
void askShop(std::function<void(const ShopReply&)> then);
/// `Stat` 0 and 1 (sold to another meanwhile) reach `then`; on 0 the notes follow and one unit goes into the bag.
void buy(const ShopItem& item, std::function<void(const ShopBuyReply&)> then);
void askStorehouse(std::function<void(const StorehouseReply&)> then);
void askOnSale(std::function<void(const OnSaleReply&)> then);
void putOnSale(const ShopItem& item, std::function<void()> then);
/// `Stat` 0 and 1 (sold meanwhile) reach `then`.
void takeOff(const ShopItem& item, std::function<void(const Reply&)> then);

}  // namespace allianceShop
