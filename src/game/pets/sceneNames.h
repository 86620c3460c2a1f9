#pragma once

#include "platform/scene.h"

/// The pet hall and the pet formation, which the pet building opens.
namespace petScenes {

inline constexpr scenes::Door<> petBuilding{"scene.pet.petBuildingScene"};
inline constexpr scenes::Door<> petFormation{"scene.pet.petFormationScene"};

}  // namespace petScenes
