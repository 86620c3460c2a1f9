/*
 * Defines the technique tables, one flat and one grouped by technique.
 */
#include "game/rules/techTables.h"

namespace getSetting {
DesignTable<TechnologyRow> TcTechnology{"TcTechnology"};
DesignGroups<int, TechLevelRow> TcTechLevel{"TcTechLevel"};
}  // namespace getSetting
