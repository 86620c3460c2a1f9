/*
 * Defines the troop tables, whose rows refer to one another by ids such as HaloId and SkillId.
 */
#include "game/rules/troopTables.h"

namespace getSetting {
DesignTable<DiscipleRow> TcDisciple{"TcDisciple"};
DesignTable<DiscipleJobRow> TcDiscipleJob{"TcDiscipleJob"};
DesignTable<AtkWayRow> TcAtkWay{"TcAtkWay"};
DesignTable<HaloRow> TcHalo{"TcHalo"};
DesignTable<RestrainRow> TcRestrain{"TcRestrain"};
DesignTable<BattleSkillRow> TcSkill{"TcSkill"};
}  // namespace getSetting
