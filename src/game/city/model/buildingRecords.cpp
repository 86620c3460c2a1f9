/*
 * Defines the home and resource building lists in `runtime::data`.
 */
#include "game/city/model/buildingRecords.h"

#include "core/runtime/roleData.h"

namespace runtime::data {
ROLE_DATA(TbHomeBuilding);
ROLE_DATA(TbResourceBuilding);
}  // namespace runtime::data
