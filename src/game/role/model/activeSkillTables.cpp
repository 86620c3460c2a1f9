/*
 * Defines the talent type table, two skill tables that share one row type, and the alliance skill
 * stages.
 */
#include "game/role/model/activeSkillTables.h"

namespace getSetting {
DesignTable<TalentTypeRow> TcTalentType{"TcTalentType"};
DesignTable<ActiveSkillRow> TcPersonalSkill{"TcPersonalSkill"};
DesignTable<ActiveSkillRow> TcAllianceSkill{"TcAllianceSkill"};
DesignTable<AllianceSkillStageRow> TcAllianceSkillStage{"TcAllianceSkillStage"};
}  // namespace getSetting
