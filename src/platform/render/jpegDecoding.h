#pragma once

#include <optional>
#include <string_view>

#include "platform/texture.h"

namespace render {

/// A JPG of one or three components into opaque pixels, straight from the decoder into the picture's own buffer, as
/// `Pixels::load` gives them. Nothing for one that it does not take (four components) or that is broken.
std::optional<display::Pixels> decodeJpeg(std::string_view file);

}  // namespace render
