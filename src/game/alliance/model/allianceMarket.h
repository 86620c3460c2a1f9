#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/alliance/model/actions.h"
#include "game/rules/prices.h"

/// The black market: items for silver notes, an offer that the server renews at fixed hours.
namespace allianceMarket {

enum ItemClass { rare = 1, hot = 2, ordinary = 3 };

/// Rare first, then hot, then ordinary.
std::vector<MarketGoods> sorted(std::vector<MarketGoods> goods);
/// The ingots that the next paid renewal of the day costs; the list's last once it runs past.
std::int64_t renewalCost(int renewedToday);
/// The player's silver notes.
std::int64_t bills();
/// What an entry costs: its notes.
Price price(const MarketGoods& goods);
/// An item's description with its "{value}" and "{hour}" filled in.
std::string description(const MarketGoods& goods);
std::string itemName(const MarketGoods& goods);

/// The offer; a paid renewal also sets the ingots and counts one more renewal of the day.
void askOffer(std::function<void(const MarketReply&)> then);
void renew(std::function<void(const MarketReply&)> then);
/// On success the notes follow the reply and one unit goes into the bag.
void buy(const MarketGoods& goods, std::function<void()> then);

}  // namespace allianceMarket
