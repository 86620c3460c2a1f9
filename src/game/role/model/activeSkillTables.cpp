#include "game/role/model/activeSkillTables.h"

namespace getSetting {
DesignTable<ActiveSkillRow> TcAllianceSkill{"TcAllianceSkill"};
DesignTable<AllianceSkillStageRow> TcAllianceSkillStage{"TcAllianceSkillStage"};
}  // namespace getSetting
