#pragma once

#include <optional>
#include <string_view>

#include "platform/texture.h"

namespace render {

/// A PNG of 8-bit samples, of any colour type and not interlaced, into premultiplied pixels, as `Pixels::load` gives
/// them. Nothing for a file that it does not take (other depths, interlacing, a colour key) or that is broken: a
/// checksum that fails, a chunk that runs past the end, pixels missing or left over.
std::optional<display::Pixels> decodePng(std::string_view file);

}  // namespace render
