#pragma once

#include <optional>
#include <vector>

namespace display {

/// Where a picture lies on a page, in the page's texels, without its border.
struct PageSlot {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PageSlot&) const = default;
};

/// Places pictures on a square page in shelves, each picture with a border of its own around it so that filtering at
/// its edge never reads a neighbour, and takes their room back when they leave. A shelf keeps the height of the
/// picture that opened it, rounded up, so that the pictures of a screen, which tend to share sizes, fill it side by
/// side; the room of a picture that left serves the next one that fits in it.
class PagePacker {
public:
    PagePacker(int side, int border);

    /// Nothing when the page has no room for it.
    std::optional<PageSlot> place(int width, int height);
    void release(const PageSlot& slot);
    bool isEmpty() const { return shelves_.empty(); }
    int side() const { return side_; }
    int border() const { return border_; }

private:
    /// The stretches of a shelf that pictures take, from the left, each with its borders.
    struct Span {
        int left;
        int width;
    };
    struct Shelf {
        int top;
        int height;
        std::vector<Span> spans;
    };

    /// The left end of the first gap in `shelf` as wide as `width`, if any.
    std::optional<int> gapIn(const Shelf& shelf, int width) const;
    Shelf* shelfFor(int width, int height);

    int side_;
    int border_;
    /// From the top; the room below the last is free.
    std::vector<Shelf> shelves_;
};

}  // namespace display
