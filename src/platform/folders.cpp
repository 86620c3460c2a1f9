/*
 * Finds the folders for shipped files and for the player's own, and builds paths inside them. Both
 * are worked out on first use and kept in two strings, where empty means not yet known, so setting
 * an empty path makes the next call fall back to the default.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "base/files.h"

namespace folders {
namespace {

namespace fs = std::filesystem;

std::string resourcesFolder;
std::string documentsFolder;

std::string defaultResources() {
    // With an error code a failed read yields an empty path instead of throwing, and the result is
    // then relative to the working directory.
    std::error_code error;
    const auto executable = fs::read_symlink("/proc/self/exe", error);
    return (executable.parent_path() / "../../resources").lexically_normal();
}

std::string defaultDocuments() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored in favour of HOME.
    if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / "jianghu";
    const char* home = std::getenv("HOME");
    return fs::absolute(fs::path(home ? home : ".") / ".local/share/jianghu");
}

// Strips trailing slashes, since callers add their own, but keeps a lone "/". Empty stays empty,
// as the mark of an unset folder.
std::string absolute(std::string path) {
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path.empty() ? path : fs::absolute(path).string();
}

}  // namespace

const std::string& resources() {
    if (resourcesFolder.empty()) resourcesFolder = defaultResources();
    return resourcesFolder;
}

std::string resource(std::string_view relative) {
    if (relative.starts_with('/')) return std::string(relative);
    return resources() + '/' + std::string(relative);
}

const std::string& documents() {
    // Goes through the setter so that the folder is created too.
    if (documentsFolder.empty()) setDocuments(defaultDocuments());
    return documentsFolder;
}

std::string document(std::string_view relative) {
    return documents() + '/' + std::string(relative);
}

void setResources(std::string path) {
    resourcesFolder = absolute(std::move(path));
}

void setDocuments(std::string path) {
    documentsFolder = absolute(std::move(path));
    if (!documentsFolder.empty()) files::createFolder(documentsFolder);
}

}  // namespace folders
