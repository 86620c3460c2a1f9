#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "core/tables/designTable.h"

/// The alliance's technologies and their levels, which the alliance studies and the bag's items donate to.
struct AllianceTechRow {
    int Id = 0;  ///< Technology 1 is the alliance's own level.
    std::string TechName;
    std::string Desc;
    int MaxLevel = 0;
    std::string Unit;
    int ShowOrder = 0;
    int IconId = 0;
};
RECORD(AllianceTechRow, Id, TechName, Desc, MaxLevel, Unit, ShowOrder, IconId)

struct AllianceLevelCondition {
    int Level = 0;
};
RECORD(AllianceLevelCondition, Level)

struct AllianceTechLevelRow {
    int Id = 0;
    int TechId = 0;
    int Level = 0;
    std::int64_t UpgradeExp = 0;  ///< What it takes to get here from the level below.
    AllianceLevelCondition UnlockCond;
    int BuffType = 1;  ///< 1: `BuffValue` is in the technology's unit; more: it is a percentage.
    std::string BuffName;
    double BuffValue = 0;
};
RECORD(AllianceTechLevelRow, Id, TechId, Level, UpgradeExp, UnlockCond, BuffType, BuffName, BuffValue)

namespace getSetting {
extern DesignTable<AllianceTechRow> TcAllianceTech;
extern DesignTable<AllianceTechLevelRow> TcAllianceTechLevel;
}  // namespace getSetting

namespace allianceMod {

const std::vector<AllianceTechRow>& getAllianceTech();
/// A row of defaults for an unknown id.
const AllianceTechRow& getAllianceTech(int id);
/// Without a level, the technology's first row.
Ref<const AllianceTechLevelRow> getTcAllianceTechLevel(int techId, std::optional<int> level = {});

}  // namespace allianceMod
