#pragma once

#include <functional>

#include "game/city/sceneNames.h"
#include "platform/display.h"
#include "platform/scene.h"

namespace hospitalListDialog {

/// Chooses wounded guards and starts their cure. `closeListener` closes whatever hosts the screen.
Group create(const Group& parent, std::function<void()> closeListener);

}  // namespace hospitalListDialog

namespace ruinsDialog {

/// Offers to rebuild a city in ruins, and stays until it is rebuilt. There is never more than one.
void createRestoreBox();

/// The player's city as the world map shows it.
Image addCityPicture(const Group& parent, Point center);

}  // namespace ruinsDialog

/// The overlays of the city's halls, and the gate's scenes.
namespace serviceScenes {

using HallDoor = scenes::Door<buildingOverlay::Params>;

inline constexpr HallDoor mainHall{"scene.homeMap.mainBuilding.mainBuildingScene"};
inline constexpr HallDoor researchHall{"scene.homeMap.techBuilding.techBuildingScene"};
inline constexpr HallDoor allianceHall{"scene.homeMap.allianceBuilding.embassyScene"};
inline constexpr HallDoor drillHall{"scene.homeMap.yanWuBuilding.yanWuScene"};
inline constexpr HallDoor recruitHall{"scene.homeMap.recruitBuilding.recruitBuildingScene"};
inline constexpr HallDoor hospital{"scene.homeMap.hospitalBuilding.hospitalScene"};
inline constexpr HallDoor academy{"scene.homeMap.academyBuilding.academyBuildingScene"};
inline constexpr HallDoor store{"scene.homeMap.resourceBuilding.resourceBuildingScene"};

inline constexpr scenes::Door<> gate{"scene.homeMap.gateBuilding.gateScene"};
inline constexpr scenes::Door<> ruins{"scene.homeMap.gateBuilding.ruinsScene"};
inline constexpr scenes::Door<> guards{"scene.disciple.discipleScene"};

}  // namespace serviceScenes
