/*
 * Declares the named events for one building's changes, from construction to removal; each shares
 * the AtPosition payload, so a listener learns where the change happened from it.
 */
#pragma once

#include "game/rules/positionEvents.h"

/// What the city's buildings tell open screens.
namespace events {

inline constexpr Event<AtPosition> buildingConstruction{"buildingConstruction"};
inline constexpr Event<AtPosition> buildingUpgrade{"buildingUpgrade"};
inline constexpr Event<AtPosition> buildingLvUp{"buildingLvUp"};
inline constexpr Event<AtPosition> buildingLvUpSpeed{"buildingLvUpSpeed"};
inline constexpr Event<AtPosition> buildingHarvest{"buildingHarvest"};
inline constexpr Event<AtPosition> buildingRemove{"buildingRemove"};

}  // namespace events
