#pragma once

#include <string>

#include "base/value.h"

/// The development builds' log, "log.txt" in the documents folder: category, then date, then entries.
namespace logManager {

/// Rewrites the whole file. A screenshot is taken only in the Windows simulator.
void add(const std::string& category, Value entry, bool withScreenshot = false);

}  // namespace logManager
