#pragma once

#include "platform/geometry.h"

namespace uiMod {

/// The places of a grid's cells, `perRow` to a row, left to right and then down. Cells count from 0.
struct Grid {
    /// Where the first cell stands.
    Point first;
    /// From a cell to the next on its right, and to the one below it.
    Size pitch;
    int perRow = 1;

    Point at(int index) const {
        return {first.x + index % perRow * pitch.width, first.y + index / perRow * pitch.height};
    }
};

}  // namespace uiMod
