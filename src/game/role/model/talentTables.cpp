/*
 * Defines the talent table that roleSkillMod searches by skill and by tree.
 */
#include "game/role/model/talentTables.h"

namespace getSetting {
DesignTable<RoleSkillRow> TcRoleSkill{"TcRoleSkill"};
}  // namespace getSetting
