// Small things that lie over the home map.
#include "painter.h"

namespace art {
namespace {

void paintCrack(Brush& b) {
    b.haze(b.centre(), b.w / 2, b.h / 2, Colour(0x3a2c20).alpha(0.65));
    std::vector<Point> rift;
    const double slope = b.dice.around(0.5);
    // Eleven points, from -0.425 to 0.425 of the width. The tilt moves them further from the
    // middle height towards the ends, and a throw for each makes the line jagged.
    for (int step = -5; step <= 5; ++step) {
        rift.push_back(b.centre() + Point{step * b.w * 0.085, (step * slope * 0.12 + b.dice.around(0.11)) * b.h});
    }
    for (std::size_t i = 1; i < rift.size(); ++i) {
        b.line(rift[i - 1], rift[i], ink.alpha(0.85), 0.8 + 3 * swell(static_cast<double>(i) / 11));
        // Side cracks turn down for an even `i` and up for an odd one. The fork is thrown even if
        // no crack is drawn from it, and the stones below use the same dice, so reordering the
        // throws moves them too.
        const Point fork = rift[i - 1] + Point{b.dice.around(7), (i % 2 == 0 ? 0.14 : -0.14) * b.h};
        if (b.dice.chance(0.4))
            b.draw(polyline({rift[i - 1], fork, fork + Point{b.dice.around(10), 0}}), stroke(ink.alpha(0.7), 1));
    }
    for (int stone = 0; stone < 9; ++stone) {
        const Point place = b.centre() + Point{b.dice.around(b.w * 0.36), b.dice.around(b.h * 0.3)};
        const double size = b.dice.between(2, 5);
        b.draw(star(place, 3, size, size * 0.75, b.dice.around(60)), inked(b.lit(Colour(0x9a9488)), 0.6));
    }
}

void paintRingBack(Brush& b) {
    const auto arc = [&](double drop) {
        return std::vector<Point>{{8, b.h * 0.28 + drop},
                                  {b.w * 0.26, b.h * 0.62 + drop},
                                  {b.w / 2, b.h * 0.73 + drop},
                                  {b.w * 0.74, b.h * 0.62 + drop},
                                  {b.w - 8, b.h * 0.28 + drop}};
    };
    // One width for each of the five points, thin at both ends. The shading and the gold line over
    // it fade to nothing there as well, so the arc has no hard ends.
    b.draw(taper(arc(0), {1, 20, 26, 20, 1}),
           fill(b.across({ink.alpha(0), ink.alpha(0.6), ink.alpha(0.6), ink.alpha(0)})));
    b.draw(curve(arc(0)), stroke(b.across({gold.alpha(0), gold, gold, gold.alpha(0)}), 2.5));
}

const Painter crack{"crack", "", "Scorched and broken ground.", paintCrack};
const Painter ringBack{"ringback", "", "The arc behind a ring of buttons.", paintRingBack};

}  // namespace
}  // namespace art
