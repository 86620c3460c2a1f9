/*
 * Defines the role's march rows and finds an incoming march by its own `Id`, not its
 * `FightRecordId`.
 */
#include "game/rules/marchRecords.h"

#include "core/runtime/roleData.h"

namespace runtime {
namespace data {
ROLE_DATA(TbFightRecord);
ROLE_DATA(TbEnemyFight);
ROLE_DATA(TbFriendFight);
ROLE_DATA(TbDefendArmy);
}  // namespace data

Row<IncomingMarch> getEnemyFight(const std::string& id) {
    return findRow(data::TbEnemyFight, &IncomingMarch::Id, id);
}

}  // namespace runtime
