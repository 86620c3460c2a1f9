#pragma once

#include <cstddef>

namespace display {

/// What the pictures that the engine holds decoded take of the renderer's memory: their own textures and the pages
/// of small ones.
std::size_t textureBytes();
/// How many pictures the engine holds, loaded or not.
std::size_t textureCount();

}  // namespace display
