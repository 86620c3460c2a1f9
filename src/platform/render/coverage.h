#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/geometry.h"

namespace render {

/// The cells of a coarse grid over the target that a draw's quads touch: what tells whether a new quad overlaps them
/// once they are too many to compare one by one. It may say so of a quad that only comes near them, never the reverse.
class Coverage {
public:
    void reset(int width, int height) {
        cellWidth_ = std::max(1.0, static_cast<double>(width) / columns);
        cellHeight_ = std::max(1.0, static_cast<double>(height) / rowCount);
        rows_.fill(0);
    }

    void add(const Bounds& box) {
        const std::uint32_t mask = columnsOf(box);
        for (int row = cell(box.yMin, cellHeight_, rowCount); row <= cell(box.yMax, cellHeight_, rowCount); ++row) {
            rows_[row] |= mask;
        }
    }

    bool touches(const Bounds& box) const {
        const std::uint32_t mask = columnsOf(box);
        for (int row = cell(box.yMin, cellHeight_, rowCount); row <= cell(box.yMax, cellHeight_, rowCount); ++row) {
            if (rows_[row] & mask) return true;
        }
        return false;
    }

private:
    static constexpr int columns = 32;
    static constexpr int rowCount = 64;

    /// Beyond the target, the cells at its edge.
    static int cell(double at, double side, int count) {
        const double index = at / side;
        return index >= count - 1 ? count - 1 : index > 0 ? static_cast<int>(index) : 0;
    }

    std::uint32_t columnsOf(const Bounds& box) const {
        const int first = cell(box.xMin, cellWidth_, columns);
        const int last = cell(box.xMax, cellWidth_, columns);
        const std::uint32_t upToLast = last == columns - 1 ? ~0u : (1u << (last + 1)) - 1;
        return upToLast & ~((1u << first) - 1);
    }

    double cellWidth_ = 1;
    double cellHeight_ = 1;
    std::array<std::uint32_t, rowCount> rows_{};
};

}  // namespace render
