#pragma once

#include "platform/text.h"

/// Texts at the top left that are refreshed every frame, for a developer to add while looking into something.
namespace common {

Text createMemMonitor();
Text createFPSMonitor();

}  // namespace common
