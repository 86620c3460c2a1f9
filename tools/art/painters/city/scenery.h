#pragma once

#include <map>

#include "painter.h"

/// The nature of the home map, lit from the right.
namespace art::scenery {

constexpr Colour mist(0xeef1e2);

enum class Tree { green, dark, pine, blossom, maple, ginkgo, willow, bamboo, bush, rock };

/// Plants trees about 100 high. A few of each kind are drawn, and placed again and again.
class Nursery {
public:
    explicit Nursery(Canvas& canvas) : canvas_(canvas) {}
    /// Any number picks a variant.
    void plant(Tree kind, Point foot, double scale = 1, int variant = 0);

private:
    Canvas& canvas_;
    std::map<std::pair<Tree, int>, Stamp> stamps_;
};

struct Crag {
    Point foot;
    double half = 60;
    double height = 200;
    Colour summit;
    Colour flank;
    /// What its foot melts into; `haze` of 1 leaves nothing but that colour.
    Colour base = mist.alpha(0);
    double haze = 0;
};

/// A mountain in the blue-green manner: one tall crag with lesser ones in front.
void massif(Canvas& c, Dice& dice, const Crag& crag);
void mistBank(Canvas& c, Dice& dice, Point centre, double half, double opacity);

/// A closed, uneven outline.
std::vector<Point> patch(Dice& dice, Point centre, double radiusX, double radiusY, double roughness = 0.15);

}  // namespace art::scenery
