#pragma once

#include "puppet.h"

#include <string_view>

namespace art {

/// Builds a beast of that kind on the puppet, coloured by the brush's `coat` and `accent` or the kind's own, and moved
/// by its `act`; the caller draws the puppet.
void addBeast(Brush& b, Puppet& puppet, std::string_view kind);

}  // namespace art
