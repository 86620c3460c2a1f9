#pragma once

#include <cstdint>
#include <functional>

#include "game/rules/mapPoint.h"

/// Sending a spy to a point of the world map.
namespace spying {

/// In food.
std::int64_t costFor(const MapPoint& target);
/// From the own city.
std::int64_t secondsTo(MapTile target);
/// With more marches out than the queue holds, this is false again, and the server decides.
bool isQueueFull();
/// When the server agrees, records the march and pays the cost.
void send(const MapPoint& target, std::int64_t cost, std::function<void()> onSent = {});

}  // namespace spying
