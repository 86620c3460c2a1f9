#pragma once

#include "platform/display.h"
#include "platform/scene.h"

/// The tab of the battle preparation in which the player seats the pets.
namespace petSetFormationDialog {

Group create(const Group& parent);

}  // namespace petSetFormationDialog

/// The pet hall and the pet formation, which the pet building opens.
namespace petScenes {

inline constexpr scenes::Door<> petBuilding{"scene.pet.petBuildingScene"};
inline constexpr scenes::Door<> petFormation{"scene.pet.petFormationScene"};

}  // namespace petScenes
