#pragma once

#include <string>

namespace randomName {

/// A name fit for a lord, from the parts in config/randomName.lua.
std::string getName();

}  // namespace randomName
