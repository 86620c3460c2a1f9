#pragma once

#include <optional>
#include <string>

#include "platform/geometry.h"

namespace render {

/// Reads only the head of a PNG or JPG file. Nothing for any other file, or for a picture too large to decode.
std::optional<Size> readPictureSize(const std::string& file);

}  // namespace render
