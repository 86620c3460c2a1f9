#include "game/role/model/activateSkillMod.h"

#include "base/fault.h"

namespace activateSkillMod {

void updateSkillList(const SkillUpdate&) {
    notBuilt("activateSkillMod.updateSkillList");
}

}  // namespace activateSkillMod
