#pragma once

#include "game/city/screens/buildingOverlay.h"
#include "platform/scene.h"

/// The city's own overlays.
namespace cityScenes {

struct ResourceInfoParams {
    /// The slot of the resource bar whose items are open at first; 0 for none.
    int showIndex = 0;
};
RECORD(ResourceInfoParams, showIndex)

struct ConstructParams {
    int pointID = 0;
};
RECORD(ConstructParams, pointID)

inline constexpr scenes::Door<ResourceInfoParams> resourceInfo{"scene.mainUi.resourceInfoScene"};
inline constexpr scenes::Door<ConstructParams> construct{"scene.homeMap.constructBuilding"};
inline constexpr scenes::Door<buildingOverlay::Params> levelUp{"scene.homeMap.buildingLevelUpScene"};

}  // namespace cityScenes
