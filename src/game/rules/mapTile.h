#pragma once

#include <compare>

/// A tile of the world or of a dungeon: x grows to the lower right, y to the lower left, both from 1.
struct MapTile {
    int x = 0;
    int y = 0;

    auto operator<=>(const MapTile&) const = default;
};
