#pragma once

#include "../grid.h"

namespace worldgen::data {

inline constexpr int crag = 10;
inline constexpr int woodedHill = 11;

// Hand-placed scenery. Of several rows for one cell, the last holds.
// clang-format off
inline constexpr Placed<int> scenery[] = {
    {{2, 45}, 11}, {{2, 76}, 10}, {{2, 102}, 11}, {{3, 3}, 11}, {{3, 43}, 10}, {{3, 54}, 10},
    {{23, 70}, 10}, {{23, 70}, 11},
    {{144, 559}, 11}, {{144, 559}, 10}, {{144, 559}, 10},
    {{254, 360}, 11}, {{487, 279}, 10},
};
// clang-format on

// This strip along the world's edge holds hand-placed scenery only.
inline constexpr Box handPlacedStrip{{1, 1}, 3, 120};

}  // namespace worldgen::data
