#pragma once

#include "platform/scene.h"

/// The task overlay, which the HUD, the task jumps and the achievement banner open.
namespace taskScenes {

struct MissionParams {
    /// 1 daily tasks, 2 home tasks, 3 achievements.
    int showTabId = 1;
};
RECORD(MissionParams, showTabId)

inline constexpr scenes::Door<MissionParams> mission{"scene.mission.missionScene"};

}  // namespace taskScenes
