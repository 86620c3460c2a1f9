#pragma once

#include "core/event/eventManager.h"

/// The payload of the events about a place of the home city, which the city and the services that stand on its
/// buildings dispatch.
namespace events {

using eventManager::Event;

/// A building, or the guards or study of a building, at a home position.
struct AtPosition {
    int position = 0;
};

}  // namespace events
