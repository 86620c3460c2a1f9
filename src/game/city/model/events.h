#pragma once

#include "core/event/eventManager.h"

/// What the city's buildings tell open screens.
namespace events {

using eventManager::Event;

/// A building, or the guards or study of a building, at a home position.
struct AtPosition {
    int position = 0;
};

inline constexpr Event<AtPosition> buildingConstruction{"buildingConstruction"};
inline constexpr Event<AtPosition> buildingUpgrade{"buildingUpgrade"};
inline constexpr Event<AtPosition> buildingLvUp{"buildingLvUp"};
inline constexpr Event<AtPosition> buildingLvUpSpeed{"buildingLvUpSpeed"};
inline constexpr Event<AtPosition> buildingHarvest{"buildingHarvest"};
inline constexpr Event<AtPosition> buildingRemove{"buildingRemove"};

}  // namespace events
