#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/rules/itemTables.h"

/// The items that give an amount of a resource.
namespace valueItems {

enum class State { usable, buyable, unavailable };

/// "水晶", "铁矿" and so on, up to the ingots.
std::string resourceName(int resource);

std::int64_t ownedCount(const ItemRow& item);
State stateOf(const ItemRow& item, std::int64_t count);
/// The resource's items that are owned or dear enough to be shown, in the order of their table.
std::vector<ItemRow> listed(int resource);

/// Hears how many of the item are left, after the reply has been applied.
using Completion = std::function<void(std::int64_t count)>;

void use(const ItemRow& item, std::int64_t number, Completion completion);
void buyAndUse(const ItemRow& item, Completion completion);

}  // namespace valueItems
