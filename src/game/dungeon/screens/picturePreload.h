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

/// The portrait of a speaker of the prologue: the player's sect figure, or the picture of `imgId`. The role's sect and
/// the script name them by number, so one without a picture shows the first of its kind.
std::string portraitOf(bool isRole, int imgId);

}  // namespace dungeonPictures
