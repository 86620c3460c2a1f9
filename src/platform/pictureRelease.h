#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "base/time.h"

namespace display {

/// A picture that nothing has shown for this long is freed.
constexpr Millis keptUnused = 45s;
/// Until then, the unused pictures may hold this many bytes of memory that freeing them would give back; beyond it the
/// longest unused go first. The loading screen's pictures, which stay for the whole run, take 180 MB and the renderer
/// with its code about 100 MB more, and a screen's pictures are decoded while those of the one it replaces are still
/// held: this keeps the peak over every screen of the game near 380 MB, while a dialog opened again, or a screen left
/// for a moment, still finds its pictures decoded.
constexpr std::size_t unusedBudget = std::size_t{8} << 20;

/// What the library knows of a picture when it weighs which to free.
struct HeldPicture {
    /// Whether anything but the library keeps it.
    bool isInUse = false;
    Millis lastUsed{};
    /// What freeing it gives back of itself: its own texture, if it has one, and its pixels.
    std::size_t ownBytes = 0;
    /// The page that it lies on; 0 for none. A page is given back only with the last picture on it.
    unsigned page = 0;
    /// What that page takes.
    std::size_t pageBytes = 0;
};

/// The places in `pictures` of those to free now: all unused for longer than `keptUnused`, and the longest unused of
/// the rest while what they would give back stands above `unusedBudget`. A page counts once all on it are unused, and
/// goes with all of them.
std::vector<std::size_t> picturesToRelease(std::span<const HeldPicture> pictures, Millis now);

}  // namespace display
