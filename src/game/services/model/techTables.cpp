/*
 * Defines the technique table and the technique levels in groups.
 */
#include "game/services/model/techTables.h"

namespace getSetting {
DesignTable<TechnologyRow> TcTechnology{"TcTechnology"};
DesignGroups<int, TechLevelRow> TcTechLevel{"TcTechLevel"};
}  // namespace getSetting
