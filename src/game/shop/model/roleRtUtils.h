#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/runtime/runtime.h"
#include "game/rules/growthTables.h"

/// The rules by which the role's resources, stamina, VIP points and TianDao experience change. Plain fields are read
/// and written on `runtime::data::Role`.
namespace rtUtils::role {

/// Crystal, iron, wood, food and mithril. A shorter list touches only the first resources.
using Amounts = std::span<const std::int64_t>;

void resetAllResNum(Amounts amounts);
void addAllResNum(Amounts amounts);
/// No resource falls below 0.
void reduceAllResNum(Amounts amounts);
void resetSafeResNum(Amounts amounts);
void addSafeResNum(Amounts amounts);

/// For a field whose name comes from data. An absent or false value changes nothing.
Value getRoleAtt(std::string_view name);
void updateRoleAtt(std::string_view name, const Value& value);

/// These take a reply's field as it is: an absent one changes nothing.
void updateRoleGameGold(std::optional<std::int64_t> balance);
void updateRolePower(std::optional<int> stamina);

/// Spends stamina, which the caller has tested. The first use at full stamina starts the regeneration.
void useRolePower(int amount = 1);

/// A rise in level also extends the activation and is celebrated.
void addVipExp(std::int64_t points);

Ref<const PathLevelRow> getWudaoUpgradeCfg(int level);
Ref<const PathLevelRow> getBadaoUpgradeCfg(int level);
Ref<const PathLevelRow> getTianDaoUpgradeCfg(int level);

/// The TianDao experience that is still needed to reach the lord's own level.
std::int64_t getExpDifference();
/// The same in items of that id; nothing for an item that gives none.
std::optional<std::int64_t> getTianDaoUpgradeNeedNum(int itemId);
/// True while the TianDao path can still rise.
bool tiandaoLimit();
/// A rise in level is celebrated a second later.
void handleTianDaoExp(std::int64_t exp);

}  // namespace rtUtils::role
