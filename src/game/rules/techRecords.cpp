/*
 * Defines the list of studied techniques that getTechInfo and getRecentTech search.
 */
#include "game/rules/techRecords.h"

#include "core/runtime/roleData.h"

namespace runtime::data {
ROLE_DATA(TbTechLevel);
}
