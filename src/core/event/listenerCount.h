#pragma once

#include <cstddef>

namespace eventManager {

/// The listeners of all events together, for finding leaks.
std::size_t listenerCount();

}  // namespace eventManager
