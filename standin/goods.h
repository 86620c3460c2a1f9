#pragma once

#include <array>
#include <cstdint>

#include "standin/game.h"

// Paying and receiving. Every `charge` refuses the request when the player has too little.
namespace standin {

/// The lord's fields, in the order of every list of five amounts: crystal, iron, wood, food, mithril.
inline constexpr std::array resourceFields{"Gold", "Iron", "Wood", "Stone", "Food"};

Value resources(Game& game);
Value safeResources(Game& game);
/// Each amount is multiplied by `times` and rounded up.
void chargeResources(Game& game, const Value& amounts, double times = 1);
void grantResources(Game& game, const Value& amounts, bool safe = false);

/// Returns the ingots left.
std::int64_t chargeIngots(Game& game, std::int64_t price);
void chargeStamina(Game& game, int points);

std::int64_t itemCount(Game& game, int type, int id);
/// Both return the count now in the bag.
std::int64_t chargeItem(Game& game, int type, int id, std::int64_t count = 1);
std::int64_t grantItem(Game& game, int type, int id, std::int64_t count = 1);

/// Grants goods of any type and returns the award record {Type, Id, Count}.
Value grant(Game& game, int type, int id, std::int64_t count);
/// Grants a list of triples (type, id, count), or its JSON text, and returns the award records.
Value grantAll(Game& game, const Value& triples);
/// The award records of such a list, granting nothing.
Value awardRecords(const Value& triples);

}  // namespace standin
