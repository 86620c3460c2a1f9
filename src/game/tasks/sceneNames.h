#pragma once

#include <string>

#include "platform/display.h"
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

namespace taskPanel {

/// The strip of the home city that names the recommended task, and leads to it or claims its award. The HUD places
/// one in each of its map scenes.
class TaskStrip : public display::GroupObject {
public:
    /// Reads the home tasks again.
    virtual void update() = 0;
    virtual void change(const std::string& sceneName) = 0;
};

Shared<TaskStrip> newTaskPanel(const Group& parent);

}  // namespace taskPanel
