/*
 * Defines the gathering, spy cost and resource name tables, each bound by name.
 */
#include "game/rules/resourceTables.h"

namespace getSetting {
DesignTable<ResCollectRow> TcResCollect{"TcResCollect"};
DesignTable<SpyCostRow> TcSpyCost{"TcSpyCost"};
DesignTable<ResourceTypeRow> TcResourceType{"TcResourceType"};
}  // namespace getSetting
