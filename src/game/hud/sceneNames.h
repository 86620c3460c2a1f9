#pragma once

#include "platform/scene.h"

/// The lists that the HUD's status column opens.
namespace hudScenes {

inline constexpr scenes::Door<> intelligence{"scene.mainUi.enemyFriendFight.intelligenceScene"};
inline constexpr scenes::Door<> defendInfo{"scene.mainUi.enemyFriendFight.defendInfoScene"};

}  // namespace hudScenes
