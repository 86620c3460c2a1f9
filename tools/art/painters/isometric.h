#pragma once

#include "geometry.h"

namespace art {

/// The ground seen from above a corner: x runs to the lower right, y to the lower left, and height is up. The city and
/// the world map look down at different angles, so each has one of these.
struct Isometric {
    /// How far a step along the ground moves the picture's point sideways, and downwards.
    double across = 1;
    double down = 0.5;

    constexpr Point at(Point ground, double height = 0) const {
        return {across * (ground.x - ground.y), down * (ground.x + ground.y) - height};
    }
    /// The diamond that a rectangle of the ground makes.
    Path plot(Point centre, Point half, double height = 0) const {
        return polygon({at(centre - half, height), at(centre + Point{half.x, -half.y}, height),
                        at(centre + half, height), at(centre + Point{-half.x, half.y}, height)});
    }
    /// What a circle on the ground makes.
    Path disc(Point centre, double radius) const {
        return oval(at(centre), radius * std::numbers::sqrt2 * across, radius * std::numbers::sqrt2 * down);
    }
};

}  // namespace art
