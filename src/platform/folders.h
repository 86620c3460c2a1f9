#pragma once

#include <string>
#include <string_view>

/// Where the program's files are. Folder paths have no trailing slash.
namespace folders {

/// What ships with the program: "resources", two levels above the executable's folder.
const std::string& resources();

/// The path of a shipped file. An absolute path is returned as it is.
std::string resource(std::string_view relative);

/// The player's own files: "jianghu" under XDG_DATA_HOME, created on first use.
const std::string& documents();
std::string document(std::string_view relative);

/// An empty path brings back the default.
void setResources(std::string path);
void setDocuments(std::string path);

}  // namespace folders
