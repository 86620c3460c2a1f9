#include "ornaments.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

void drawPeak(Brush& b, Point foot, double half, double height, Colour colour, Colour base) {
    std::vector<Point> outline;
    const double lean = b.dice.around(0.2);
    for (int step = 0; step <= 14; ++step) {
        const double across = step / 7.0 - 1;
        const double rise = std::exp(-std::pow(std::abs(across) * 1.9, 2.3));
        const double rough = step % 14 == 0 ? 0 : b.dice.around(0.065);
        outline.push_back(foot +
                          Point{half * (across + lean * rise + rough * 0.4), -height * (rise - 0.012 + rough * rise)});
    }
    const Path peak = curve(outline) + "Z";
    b.draw(peak, fill(b.down({colour.darker(0.1), colour, colour.mix(base, 0.55), base.alpha(0.9 * colour.opacity)})));
    const auto clipped = b.clip(peak);
    for (int crease = 0; crease < 7; ++crease) {
        const Point top = outline[static_cast<std::size_t>(4 + crease)];
        const double away = (crease - 3) * half * 0.05;
        const double length = height * b.dice.between(0.25, 0.55);
        const Colour shade = crease < 3 ? colour.lighter(0.3).alpha(0.4) : colour.darker(0.4).alpha(0.35);
        b.draw(
            taper({top, top + Point{away * 0.3 + b.dice.around(half * 0.08), length * 0.45}, top + Point{away, length}},
                  {half * 0.02, half * 0.06, 0}),
            fill(shade));
    }
}

void paintRidges(Brush& b) {
    const int layers = std::max(1, b.count("layers"));
    const Colour mist = b.colour("mist");
    for (int layer = 0; layer < layers; ++layer) {
        const double near = (layer + 1.0) / layers;
        const Colour colour = mist.visible() ? b.colour("colour").mix(mist, 0.62 * (1 - near)) : b.colour("colour");
        const Colour base = mist.visible() ? colour.mix(mist, 0.8) : colour.alpha(0);
        const double foot = b.h * (0.62 + 0.38 * near);
        const double breadth = b.h * 0.26 * b.number("breadth");
        for (double x = b.dice.around(breadth / 2); x < b.w + breadth; x += breadth * b.dice.between(0.6, 1.3)) {
            drawPeak(b, {x, foot}, breadth * b.dice.between(0.9, 1.4),
                     b.h * b.dice.between(0.3, 0.7) * (1.1 - 0.4 * near), colour, base);
        }
        for (double x = 0; mist.visible() && x < b.w + breadth; x += breadth * 1.5) {
            b.haze({x, foot + b.dice.around(b.h * 0.02)}, breadth * 2.2, b.h * 0.08, mist.alpha(0.7));
        }
    }
}

const Painter ridges{"ridges", "colour=#4f8478 mist=#eef0dc layers=3 breadth=1", "Ranks of misty peaks.", paintRidges};

}  // namespace
}  // namespace art
