#include "game/role/model/activateSkillMod.h"

#include "base/fault.h"

namespace activateSkillMod {

Ref<const ActiveSkillRow> getSkillCfg(enums::activeSkillType, int) {
    notBuilt("activateSkillMod.getSkillCfg");
    return {};
}

void updateSkillList(const SkillUpdate&) {
    notBuilt("activateSkillMod.updateSkillList");
}

}  // namespace activateSkillMod
