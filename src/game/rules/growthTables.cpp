/*
 * Binds the upgrade tables by name and reads a path level by hand, because its twelve tier columns
 * go into one array.
 */
#include "game/rules/growthTables.h"

int PathLevelRow::expOfTier(int tier) const {
    // Tiers count from 1 and the array from 0, so tier 12 reads index 11, while 0 and 13 give 0.
    return tier >= 1 && tier <= std::ssize(tierExp) ? tierExp[tier - 1] : 0;
}

void fromValue(const Value& value, PathLevelRow& row) {
    record::merge(row.Level, value["Level"]);
    record::merge(row.NeedExp, value["NeedExp"]);
    record::merge(row.Leadership, value["Leadership"]);
    record::merge(row.FightPower, value["FightPower"]);
    for (std::size_t index = 0; index < row.tierExp.size(); ++index) {
        // Index 0 reads `D1Exp`, index 11 `D12Exp`.
        record::merge(row.tierExp[index], value["D" + std::to_string(index + 1) + "Exp"]);
    }
}

namespace getSetting {
DesignTable<RoleUpgradeRow> TcRoleUpgrade{"TcRoleUpgrade"};
DesignTable<ReputationUpgradeRow> TcReputationUpgrade{"TcReputationUpgrade"};
DesignTable<PathLevelRow> TcWudaoUpgrade{"TcWudaoUpgrade"};
DesignTable<PathLevelRow> TcBadaoUpgrade{"TcBadaoUpgrade"};
DesignTable<PathLevelRow> TcTianDaoUpgrade{"TcTianDaoUpgrade"};
}  // namespace getSetting
