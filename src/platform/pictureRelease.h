#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "base/time.h"

namespace display {

/// A picture that nothing has shown for this long is freed.
constexpr Millis keptUnused = 45s;
/// Until then, the unused pictures may hold this many bytes of memory that freeing them would give back; beyond it the
/// longest unused go first. With the loading screen's pictures, which stay for the whole run, and those of the screen
/// shown, this keeps the peak over every screen of the game well below 400 MB, while a screen opened again within a
/// few others still finds its pictures decoded.
constexpr std::size_t unusedBudget = std::size_t{48} << 20;

/// What the library knows of a picture when it weighs which to free.
struct HeldPicture {
    /// Whether anything but the library keeps it.
    bool isInUse = false;
    Millis lastUsed{};
    /// What freeing it gives back of itself: its own texture, if it has one, and its pixels.
    std::size_t ownBytes = 0;
    /// The page that it lies on; 0 for none. A page is given back only with the last picture on it.
    unsigned page = 0;
};

/// The places in `pictures` of those to free now: all unused for longer than `keptUnused`, and the longest unused of
/// the rest while what they would give back stands above `unusedBudget`. A page of `pageBytes` counts once all on it
/// are unused, and goes with all of them.
std::vector<std::size_t> picturesToRelease(std::span<const HeldPicture> pictures, Millis now, std::size_t pageBytes);

}  // namespace display
