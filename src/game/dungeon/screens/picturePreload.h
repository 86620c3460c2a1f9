#pragma once

#include <string>
#include <vector>

#include "base/shared.h"
#include "platform/texture.h"

namespace dungeonPictures {

/// Pictures decoded now, while a screen opens, instead of at their first drawing in the middle of the fighting. The
/// screen holds them while it lives.
using Held = std::vector<Shared<display::Texture>>;
Held preload(const std::vector<std::string>& paths);

}  // namespace dungeonPictures
