#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace art {

std::string readFile(const std::filesystem::path& path);
/// Makes the folders, and renames into place so that a concurrent run never sees half a file. Unlike `files::write`
/// it does not wait for the disk: a picture lost in a power cut is painted again.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
/// A name for the content, fit for a file.
std::string digest(std::string_view bytes);

}  // namespace art
