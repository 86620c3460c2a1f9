#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The silhouettes of game-icons.net, each a path in a square of `glyphs::side`.
namespace art::glyphs {

constexpr double side = 512;

/// Call once, before any painting.
void load(const std::filesystem::path& iconsJson);
/// Throws for an unknown name, and suggests others.
const std::string& outline(const std::string& name);
std::vector<std::string> search(std::string_view word);

}  // namespace art::glyphs
