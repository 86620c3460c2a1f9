#pragma once

#include <cstddef>

namespace display {

/// The decoded size of all the pictures that the engine holds.
std::size_t textureBytes();

}  // namespace display
