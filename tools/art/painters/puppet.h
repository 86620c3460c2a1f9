#pragma once

#include "ornaments.h"

#include <functional>

namespace art {

/// A place on an animal or a cart: ahead of its middle, above the ground, and to its right.
struct Spot {
    double ahead = 0;
    double up = 0;
    double right = 0;

    Spot operator+(Spot other) const { return {ahead + other.ahead, up + other.up, right + other.right}; }
    Spot operator*(double factor) const { return {ahead * factor, up * factor, right * factor}; }
};

/// A body built of rounded parts in space and seen from a little above, so that one model serves every heading.
class Puppet {
public:
    /// A heading of 0 faces right and 90 faces the viewer.
    Puppet(Canvas& canvas, double heading, double pen, double tilt = 0.42);

    Point project(Spot spot) const;
    /// A smooth run of balls through the spots, the radii spread evenly along it.
    void limb(const std::vector<Spot>& spots, const std::vector<double>& radii, Colour colour);
    void ball(Spot centre, double radius, Colour colour) { limb({centre, centre}, {radius}, colour); }
    void facet(const std::vector<Spot>& corners, Colour colour);
    void crate(Spot low, Spot high, Colour colour);
    /// Something drawn flat at the spot, without a share in the outline; `lift` brings it towards the viewer.
    void decal(Spot spot, double lift, std::function<void(Point)> draw);
    /// Draws one outline round everything, then the parts from back to front.
    void draw();

private:
    struct Part {
        double depth = 0;
        Path outline;
        std::function<void()> draw;
    };

    double depthOf(Spot spot) const;

    Canvas& canvas_;
    Point facing_;
    double pen_;
    double tilt_;
    std::vector<Part> parts_;
};

}  // namespace art
