#pragma once

#include <functional>

#include "game/role/model/activateSkillMod.h"

namespace activateSkillMod {

/// Uses the skill and plays what it brings, or says why it cannot be used. The curse only opens the list of raiders.
void useActivateSkill(enums::activeSkillType type, int talentId, std::function<void()> done = {});

/// Goes to the map on which the status "ImproveBuild" or "NearbyMove" is of use.
void gotoStatusScene(const std::string& effect);

}  // namespace activateSkillMod
