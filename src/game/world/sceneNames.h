#pragma once

#include "platform/scene.h"

/// The world map's overlays.
namespace worldScenes {

inline constexpr scenes::Door<> collect{"scene.worldMap.collectScene"};

}  // namespace worldScenes
