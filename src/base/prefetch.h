#pragma once

#include <cstddef>

namespace memory {

/// Asks for the cache lines of `bytes` from `start` without waiting for them, so that work on what is already at hand
/// goes on while they come: for a walk over objects that each lie on their own in memory. Never faults.
inline void prefetch(const void* start, std::size_t bytes) {
    constexpr std::size_t line = 64;
    const char* first = static_cast<const char*>(start);
    for (std::size_t offset = 0; offset < bytes; offset += line) __builtin_prefetch(first + offset);
}

/// The same for the whole of `*object`.
template <class T>
void prefetch(const T* object) {
    prefetch(object, sizeof(T));
}

}  // namespace memory
