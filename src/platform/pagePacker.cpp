#include "platform/pagePacker.h"

#include <algorithm>

namespace display {
namespace {

/// Shelves are opened this many texels high at least, and in steps of it.
constexpr int shelfStep = 8;

int roundedUp(int height) {
    return (height + shelfStep - 1) / shelfStep * shelfStep;
}

}  // namespace

PagePacker::PagePacker(int side, int border) : side_(side), border_(border) {}

std::optional<int> PagePacker::gapIn(const Shelf& shelf, int width) const {
    int left = 0;
    for (const Span& span : shelf.spans) {
        if (span.left - left >= width) return left;
        left = span.left + span.width;
    }
    return side_ - left >= width ? std::optional(left) : std::nullopt;
}

PagePacker::Shelf* PagePacker::shelfFor(int width, int height) {
    // The lowest shelf that the picture fits in wastes the least, as long as it is not twice as high.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && (shelf.spans.empty() || shelf.height < 2 * height);
        if (fits && (!best || shelf.height < best->height) && gapIn(shelf, width)) best = &shelf;
    }
    if (best) return best;
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    const int opened = std::min(roundedUp(height), side_ - top);
    if (opened < height) return nullptr;
    return &shelves_.emplace_back(Shelf{top, opened, {}});
}

std::optional<PageSlot> PagePacker::place(int width, int height) {
    const int outerWidth = width + 2 * border_;
    const int outerHeight = height + 2 * border_;
    if (width <= 0 || height <= 0 || outerWidth > side_ || outerHeight > side_) return std::nullopt;
    Shelf* shelf = shelfFor(outerWidth, outerHeight);
    if (!shelf) return std::nullopt;
    const int left = *gapIn(*shelf, outerWidth);
    const auto at = std::ranges::find_if(shelf->spans, [&](const Span& span) { return span.left > left; });
    shelf->spans.insert(at, {left, outerWidth});
    return PageSlot{left + border_, shelf->top + border_, width, height};
}

void PagePacker::release(const PageSlot& slot) {
    const int top = slot.y - border_;
    const int left = slot.x - border_;
    const auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& each) { return each.top == top; });
    if (shelf == shelves_.end()) return;
    std::erase_if(shelf->spans, [&](const Span& span) { return span.left == left; });
    // Empty shelves at the bottom give their room back to shelves of any height.
    while (!shelves_.empty() && shelves_.back().spans.empty()) shelves_.pop_back();
}

}  // namespace display
