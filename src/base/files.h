#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Nothing here throws for a failure of the file system.
namespace files {

enum class Access { everyone, ownerOnly };

std::optional<std::string> read(const std::string& path);

/// Replaces the file whole, creating its folders. After a failure or a power cut the old content or the new is there.
/// The drafts that a killed write left in the folder go with the next write there, but never those of a running one.
bool write(const std::string& path, std::string_view content, Access access = Access::everyone);

bool exists(const std::string& path);
bool isFolder(const std::string& path);
std::optional<std::uint64_t> size(const std::string& path);

/// Also creates the folders above it. True when the folder is there afterwards.
bool createFolder(const std::string& path);

/// A new, empty, private folder in the system's temporary folder, for the caller to remove.
std::optional<std::string> createTemporaryFolder();

/// Removes a file or an empty folder. True when it is gone afterwards.
bool remove(const std::string& path);
bool removeTree(const std::string& path);

/// The sorted names of a folder's files and folders.
std::vector<std::string> list(const std::string& folder);

/// The sorted paths, relative to the folder, of the files at every depth below it.
std::vector<std::string> listTree(const std::string& folder);

/// Whether a path from outside stays below any folder that it is joined to: relative, without "..", "\" or NUL.
bool staysInside(std::string_view relativePath);

}  // namespace files
