#pragma once

namespace app {

/// Connects every hook that a lower layer offers to the feature that answers it.
void wireHooks();

}  // namespace app
