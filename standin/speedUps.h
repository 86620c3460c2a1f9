#pragma once

#include "standin/game.h"

// Hurrying a job whose end is the date text `endTime`.
namespace standin {

/// An ingot for every started minute, and at least one. Returns the ingots left.
std::int64_t chargeMinutesLeft(Game& game, const Value& endTime);
/// Spends the request's `Num` items of `ItemId` and moves the end. Tells whether it has been reached.
bool useSpeedItems(Game& game, const Value& request, Value& endTime);

}  // namespace standin
