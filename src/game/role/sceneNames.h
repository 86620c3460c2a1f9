#pragma once

#include "platform/scene.h"

namespace activateSkillBox {

/// Shows the lord's active skills above everything.
void create();

}  // namespace activateSkillBox

/// The lord's overlays.
namespace roleScenes {

struct RoleInfoParams {
    int showTabId = 1;
};
RECORD(RoleInfoParams, showTabId)

inline constexpr scenes::Door<RoleInfoParams> roleInfo{"scene.mainUi.roleInfo.roleInfoScene"};
inline constexpr scenes::Door<> curseSkill{"scene.mainUi.curseSkillScene"};

}  // namespace roleScenes
