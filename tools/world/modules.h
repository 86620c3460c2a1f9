#pragma once

#include <filesystem>

#include "world.h"

namespace worldgen {

// Writes the script modules "config.crossServer.*" into that package's folder. Throws when a file cannot be written.
void writeModules(const World& world, const std::filesystem::path& folder);

}  // namespace worldgen
