#pragma once

#include <optional>
#include <string>

#include "base/value.h"

/// Plain reading from the documents folder.
namespace common {

std::optional<std::string> readFile(const std::string& name, bool skipByteOrderMark = false);

/// An empty map for a file that is missing or malformed. In the simulator the file may be enciphered.
Value readJsonFile(const std::string& name);

}  // namespace common
