#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/buildingRecords.h"
#include "game/rules/buildingTables.h"
#include "game/rules/troopTables.h"

/// What a building's panels say about its levels.
namespace levelFigures {

/// 0 for a position without a building.
int levelAt(int position);
bool isRecruitHall(int type);
/// The four types that stand on the free plots.
bool isPlotType(int type);
/// The resource that a building of such a type produces.
int resourceOf(int type);

struct Effect {
    /// Empty where an icon stands instead: that of `resource`, or without one the building's.
    std::string label;
    int resource = 0;
    std::int64_t value = 0;     ///< At the present level, with the buffs.
    std::int64_t increase = 0;  ///< What the next level adds.
};

struct Effects {
    std::string heading;
    /// Empty for the types whose levels bring no figure.
    std::vector<Effect> rows;
};

Effects nextLevelEffects(int type, int level);

/// The next guard type that the recruit hall at the position unlocks, above `level`.
Ref<const DiscipleRow> nextUnlock(int position, int level);

/// While the build queue is full, the upgrade in it that ends first.
Row<Building> blockingUpgrade();
/// Whether the player's highest building of the type stands at that level or above.
bool meetsPremise(int type, int level);
bool meetsPremises(const BuildingLevelRow& next);
bool canAfford(const BuildingLevelRow& next);

/// The type's description with its placeholders filled.
std::string description(int type, int level);

struct LevelTable {
    std::vector<std::string> titles;
    /// Level 1 first; each starts with its level.
    std::vector<std::vector<std::string>> rows;
};

/// Nothing for the types that are only described.
std::optional<LevelTable> levelTable(int type);

/// The types that can be built on a plot, in the order of the construct panel's pages.
inline constexpr std::array plotPages{buildingType::lumberYard, buildingType::farm, buildingType::ironMine,
                                      buildingType::mithrilMine};
/// The page, from 1, that the construct panel opens on.
int initialPlotPage();

/// Why the city produces none of a resource; nothing while it has a building for it.
std::optional<std::string> missingOutputReason(int resource);

}  // namespace levelFigures
