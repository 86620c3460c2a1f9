/*
 * Defines the buff table that links type numbers with effect names.
 */
#include "game/role/model/buffTables.h"

namespace getSetting {
DesignTable<RoleBuffRow> TcRoleBuff{"TcRoleBuff"};
}  // namespace getSetting
