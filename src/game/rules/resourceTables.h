#pragma once

#include <string>

#include "core/tables/designTable.h"

struct ResourceTypeRow {
    int Type = 0;  ///< 1 crystal, 2 iron, 3 wood, 4 food, 5 mithril, 6 ingots.
    std::string Name;
};
RECORD(ResourceTypeRow, Type, Name)

/// How one resource is gathered on the world map.
struct ResCollectRow {
    int ResType = 0;
    double CollectSpeed = 0;  ///< Units in an hour.
    double UnitLoad = 0;      ///< The load that one unit takes.
};
RECORD(ResCollectRow, ResType, CollectSpeed, UnitLoad)

struct SpyCostRow {
    std::int64_t Cost = 0;  ///< Food.
};
RECORD(SpyCostRow, Cost)

namespace getSetting {
extern DesignTable<ResCollectRow> TcResCollect;
extern DesignTable<SpyCostRow> TcSpyCost;  ///< Row n is for a target of level n.
extern DesignTable<ResourceTypeRow> TcResourceType;
}  // namespace getSetting
