/*
 * Holds the bag rows and makes new entries, overwriting any `RoleGuid` passed in.
 */
#include "game/rules/goodsRecords.h"

#include "core/runtime/runtime.h"

namespace runtime::data {
ROLE_DATA(TbItem);
}

Row<BagEntry> tbItem::create(BagEntry fields) {
    fields.RoleGuid = runtime::getRoleGuid();
    return makeRow(std::move(fields));
}
