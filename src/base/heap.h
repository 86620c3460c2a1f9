#pragma once

#include <cstddef>

/// What the allocator has handed out and not had back, in bytes: for finding what grows.
namespace heap {

std::size_t inUse();

}  // namespace heap
