/*
 * Defines the buff and status caches with the `ROLE_DATA` macro.
 */
#include "game/role/model/buffRecords.h"

#include "core/runtime/roleData.h"

namespace runtime {
ROLE_DATA(tBuffCache);
ROLE_DATA(tStatusCache);
}  // namespace runtime
