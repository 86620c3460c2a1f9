#pragma once

#include <array>
#include <cstdint>

#include "core/tables/designTable.h"

/// A level of the lord, from 1. All values but `NeedExp` are totals at that level.
struct RoleUpgradeRow {
    int Level = 0;
    std::int64_t NeedExp = 0;  ///< Experience that it takes to get here from the level below.
    int Leadership = 0;
    int SkillPointLimit = 0;
    std::int64_t FightPower = 0;
};
RECORD(RoleUpgradeRow, Level, NeedExp, Leadership, SkillPointLimit, FightPower)

struct ReputationUpgradeRow {
    int Level = 0;
    std::int64_t NeedRep = 0;
};
RECORD(ReputationUpgradeRow, Level, NeedRep)

/// A level of one of the three martial paths, from 0.
struct PathLevelRow {
    int Level = 0;
    std::int64_t NeedExp = 0;  ///< Experience that it takes to leave this level.
    int Leadership = 0;
    std::int64_t FightPower = 0;
    std::array<int, 12> tierExp{};  ///< The columns `D1Exp` to `D12Exp`.

    /// The experience that one guard of the tier brings; 0 for a tier that does not exist.
    int expOfTier(int tier) const;
};
void fromValue(const Value& value, PathLevelRow& row);

namespace getSetting {
extern DesignTable<RoleUpgradeRow> TcRoleUpgrade;
extern DesignTable<ReputationUpgradeRow> TcReputationUpgrade;
extern DesignTable<PathLevelRow> TcWudaoUpgrade;
extern DesignTable<PathLevelRow> TcBadaoUpgrade;
extern DesignTable<PathLevelRow> TcTianDaoUpgrade;
}  // namespace getSetting
