#include "game/rules/resourceTables.h"

namespace getSetting {
DesignTable<ResourceTypeRow> TcResourceType{"TcResourceType"};
}  // namespace getSetting
