#pragma once

#include <string>

#include "core/tables/designTable.h"

struct ResourceTypeRow {
    int Type = 0;  ///< 1 crystal, 2 iron, 3 wood, 4 food, 5 mithril, 6 ingots.
    std::string Name;
};
RECORD(ResourceTypeRow, Type, Name)

namespace getSetting {
extern DesignTable<ResourceTypeRow> TcResourceType;
}
