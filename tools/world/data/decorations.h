#pragma once

#include "../grid.h"

namespace worldgen::data {

inline constexpr int blankDecoration = 0;

// From barren to lush: stones, grass, flowers, a shrub, young pines.
inline constexpr int smallDecorations[] = {16, 17, 18, 19, 20};
inline constexpr int drylandDecorations[] = {40, 41, 42};
inline constexpr int meadowDecorations[] = {43, 44, 45};

// Hand-placed decorations.
inline constexpr Placed<int> decorations[] = {
    {{121, 168}, 0}, {{121, 170}, 41}, {{122, 170}, 41}, {{123, 171}, 42}, {{121, 172}, 40}, {{124, 173}, 0},
};

}  // namespace worldgen::data
