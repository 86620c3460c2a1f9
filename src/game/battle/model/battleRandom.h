#pragma once

#include <cstdint>

/// The seeded generator of the battle rules. It must match the server's draw for draw.
namespace battleRandom {

void randomseed(std::int64_t seed = 1);

/// Advances the generator and returns its new state.
std::uint32_t randint();

/// Advances the generator and returns a whole number from 1 to `highest`, which must be positive.
int randint(int highest);

}  // namespace battleRandom
