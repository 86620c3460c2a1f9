/*
 * Defines the building tables: a plain list of types, level rows grouped by type, and positions
 * keyed by number.
 */
#include "game/rules/buildingTables.h"

namespace getSetting {
DesignTable<BuildingRow> TcBuilding{"TcBuilding"};
DesignGroups<int, BuildingLevelRow> TcBuildingLevel{"TcBuildingLevel"};
DesignMap<int, BuildingPositionRow> TcBuildingPosition{"TcBuildingPosition"};
}  // namespace getSetting
