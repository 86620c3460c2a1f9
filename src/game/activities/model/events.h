#pragma once

#include "core/event/eventManager.h"

/// What the activities tell open screens.
namespace events {

using eventManager::Event;

struct ActivityChange {
    int typeId = 0;
};

inline constexpr Event<ActivityChange> activityUpdateRedBall{"activityUpdateRedBall"};

}  // namespace events
