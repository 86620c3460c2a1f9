#pragma once

#include "../world.h"

namespace worldgen::data {

// The paving of the capital: a rim around a floor.
inline constexpr int capitalFloorTile = 13;
inline constexpr int capitalTopCornerTile = 14;
inline constexpr int capitalSideTile = 15;
inline constexpr int capitalLeftCornerTile = 16;

// Floor tiles that are turned otherwise than the rest, so that the paving does not look stamped.
// clang-format off
inline constexpr Placed<int> capitalFloorDirections[] = {
    {{299, 294}, 1},
    {{304, 295}, 4}, {{305, 295}, 1},
    {{294, 297}, 4}, {{295, 297}, 1},
    {{300, 298}, 4}, {{301, 298}, 1},
    {{305, 300}, 4}, {{306, 300}, 1},
    {{296, 302}, 4}, {{297, 302}, 1},
    {{302, 304}, 4}, {{303, 304}, 1},
    {{297, 306}, 4}, {{298, 306}, 1},
};

// Lies under a great city and reaches one cell beyond it on every side.
inline constexpr Tile greatCityFrame[8][8] = {
    {{26, 1}, {27, 3}, {27, 3}, {27, 3}, {27, 3}, {27, 3}, {27, 3}, {28, 3}},
    {{27, 1}, {25, 1}, {25, 3}, {25, 3}, {25, 3}, {25, 3}, {25, 3}, {27, 4}},
    {{27, 1}, {25, 1}, {25, 1}, {25, 1}, {25, 1}, {25, 1}, {25, 4}, {27, 4}},
    {{27, 1}, {25, 1}, {25, 1}, {25, 1}, {25, 1}, {25, 1}, {25, 4}, {27, 4}},
    {{27, 1}, {25, 1}, {25, 1}, {25, 1}, {25, 1}, {25, 1}, {25, 4}, {27, 4}},
    {{27, 1}, {25, 1}, {25, 1}, {25, 1}, {25, 1}, {25, 1}, {25, 4}, {27, 4}},
    {{27, 1}, {25, 1}, {25, 2}, {25, 2}, {25, 2}, {25, 2}, {25, 4}, {27, 4}},
    {{28, 1}, {27, 2}, {27, 2}, {27, 2}, {27, 2}, {27, 2}, {27, 2}, {26, 2}},
};

// The two patches of ground that repeat all over the world; 0 leaves a cell plain.
inline constexpr int drylandTiles[8][6] = {
    {30, 31, 32,  0,  0,  0},
    {33, 29, 34,  0,  0,  0},
    {35, 29, 36, 37, 38,  0},
    {39, 29, 29, 29, 40,  0},
    {41, 29, 29, 29, 42, 43},
    {44, 45, 29, 29, 29, 46},
    { 0, 47, 29, 29, 48, 49},
    { 0, 50, 51, 52, 53,  0},
};

inline constexpr int meadowTiles[6][7] = {
    {55, 56, 57, 58, 59, 60,  0},
    {61, 62, 63, 64, 65, 66,  0},
    {67, 68, 54, 54, 54, 69,  0},
    {70, 71, 54, 54, 54, 72,  0},
    { 0, 73, 74, 75, 76, 77,  0},
    { 0,  0,  0,  0, 78, 79, 80},
};
// clang-format on

// The smallest corners of the hand-placed patches. The last dryland carries the hand-placed rocks.
inline constexpr Cell drylandCorners[] = {{166, 13},  {218, 15},  {167, 68}, {219, 63},
                                          {169, 115}, {214, 115}, {119, 167}};
inline constexpr Cell meadowCorners[] = {{164, 35}, {214, 37}, {167, 88}, {216, 85}};

}  // namespace worldgen::data
