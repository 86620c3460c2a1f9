#pragma once

#include "painter.h"
#include "painters/isometric.h"

/// The world map's projection. A place on the ground is (u, v): u runs to the lower right and v to the lower left.
namespace art::mapView {

constexpr Point tileSize{463, 236};
constexpr Isometric view{.across = 1, .down = tileSize.y / tileSize.x};
/// A cell's side in ground pictures, which the map shrinks, and in the pictures that it shows as they are.
constexpr double tileSide = tileSize.x / 2;
constexpr double cellSide = tileSide * 0.7;

inline Point project(Point ground, double height = 0) {
    return view.at(ground, height);
}
inline Path plot(Point centre, Point half, double height = 0) {
    return view.plot(centre, half, height);
}
inline Path disc(Point centre, double radius) {
    return view.disc(centre, radius);
}

struct Block {
    Point centre;
    Point half;
    double floor = 0;
    double height = 10;
    Colour colour;
    /// Draws the joints of masonry.
    bool coursed = false;
};
void drawBlock(Canvas& c, const Block& block);
/// A block of masonry with merlons round its top.
void drawRampart(Canvas& c, const Block& block);

struct House {
    Point half{30, 20};
    Colour roof{0x56667a};
    int storeys = 1;
    double floor = 0;
    /// The height of the stone platform.
    double terrace = 4;
    Colour walls{0xf0e2c0};
    Colour pillars = vermilion;
    /// Enlarges the heights and the trim, for a monumental building.
    double grandeur = 1;
    /// Each storey's share of the one below.
    double taper = 0.76;
};
/// A timber house under a hipped roof; a square one ends in a spire.
void drawHouse(Canvas& c, Point centre, const House& house);

}  // namespace art::mapView
