#pragma once

#include <cstddef>

namespace display {

/// The decoded size of all the pictures that the engine holds.
std::size_t textureBytes();
/// How many pictures the engine holds, loaded or not.
std::size_t textureCount();

}  // namespace display
