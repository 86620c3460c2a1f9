#include "base/heap.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime answers this; its header is not always installed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace heap {

// Under the address sanitizer the allocator is its own, and the C library's figures stay at nothing.
std::size_t inUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace heap
