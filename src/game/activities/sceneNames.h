#pragma once

#include "platform/scene.h"

/// The overlays of the activities, the competitions and the rank lists.
namespace activityScenes {

inline constexpr scenes::Door<> rank{"scene.rank.rankScene"};

}  // namespace activityScenes
