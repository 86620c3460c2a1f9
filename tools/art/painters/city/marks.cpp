// Small things that lie over the home map.
#include "painter.h"

namespace art {
namespace {

void paintCrack(Brush& b) {
    b.haze(b.centre(), b.w / 2, b.h / 2, ink.alpha(0.5));
    for (int arm = 0; arm < 7; ++arm) {
        std::vector<Point> line{b.centre()};
        for (double reach : {0.15, 0.3, 0.45}) {
            const Point unit = polar(reach * b.dice.between(0.8, 1.05), arm * 51 + b.dice.around(20));
            line.push_back(b.centre() + Point{unit.x * b.w, unit.y * b.h});
        }
        b.draw(taper(line, {2.6, 1.6, 1, 0}), fill(ink.alpha(0.85)));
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
    b.draw(taper(arc(0), {1, 20, 26, 20, 1}),
           fill(b.across({ink.alpha(0), ink.alpha(0.6), ink.alpha(0.6), ink.alpha(0)})));
    b.draw(curve(arc(0)), stroke(b.across({gold.alpha(0), gold, gold, gold.alpha(0)}), 2.5));
}

const Painter crack{"crack", "", "Scorched and broken ground.", paintCrack};
const Painter ringBack{"ringback", "", "The arc behind a ring of buttons.", paintRingBack};

}  // namespace
}  // namespace art
