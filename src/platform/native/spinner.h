#pragma once

#include "platform/display.h"

namespace native {

/// A turning ring of spokes about its parent's origin.
Group newSpinner(const Group& parent, Color color);

}  // namespace native
