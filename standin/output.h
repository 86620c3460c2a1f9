#pragma once

#include <cstdint>

#include "standin/game.h"

// What the city yields in an hour, with the lord's buffs. A resource is its place in a list of the five, from 0.
namespace standin {

double hourlyOutput(Game& game, const Value& building, std::size_t resource);
std::int64_t totalOutput(Game& game, std::size_t resource);

}  // namespace standin
