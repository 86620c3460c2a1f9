/*
 * Defines the role's guard counts, recruiting queues and cure queue as role data.
 */
#include "game/rules/discipleRecords.h"

#include "core/runtime/roleData.h"

namespace runtime::data {
ROLE_DATA(TbDisciple);
ROLE_DATA(TbDiscipleProduceQueue);
ROLE_DATA(TbDiscipleCureQueue);
}  // namespace runtime::data
