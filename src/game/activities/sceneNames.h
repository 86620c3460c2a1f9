#pragma once

#include "platform/scene.h"

/// The overlays of the activities, the competitions and the rank lists.
namespace activityScenes {

inline constexpr scenes::Door<> rank{"scene.rank.rankScene"};
/// The welfare activities, from the HUD's chest.
inline constexpr scenes::Door<> welfare{"scene.activity.activityScene"};

}  // namespace activityScenes
