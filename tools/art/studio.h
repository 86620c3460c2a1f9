#pragma once

#include "bitmap.h"
#include "catalogue.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace art {

/// Runs the job for 0 to count - 1 on all cores, and returns the messages of what the jobs threw, each once.
std::vector<std::string> runParallel(std::size_t count, const std::function<void(std::size_t)>& job);

/// Turns catalogued pictures into files. Whatever it paints or packs is kept in a cache under the digest of what went
/// into it, so checkouts can share the cache and a changed painter repaints only the pictures that it changes.
class Studio {
public:
    explicit Studio(std::filesystem::path cache) : cache_(std::move(cache)) {}

    /// Brings the resource folder up to date and returns the errors.
    std::vector<std::string> build(const Catalogue& catalogue, const std::filesystem::path& resources) const;
    Bitmap paint(const Picture& picture) const;

private:
    /// These return the names of files in the cache; a sheet's lacks the extension.
    std::string paintFile(const Picture& picture, const std::string& extension) const;
    std::string packFiles(const std::vector<std::pair<std::string, std::string>>& frames) const;

    std::filesystem::path cache_;
};

}  // namespace art
