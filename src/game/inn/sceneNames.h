#pragma once

#include "game/common/mapScenes.h"
#include "platform/scene.h"

/// The inn town and the escort agency.
namespace innScenes {

/// A map scene with the HUD; entered behind the clouds.
inline constexpr scenes::Door<> town{mapScenes::inn};
/// The escort agency, over the town, after its state has been fetched.
inline constexpr scenes::Door<> express{"scene.express.expressScene"};

}  // namespace innScenes
