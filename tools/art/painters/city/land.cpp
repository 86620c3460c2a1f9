/*
 * Paints the land under the city: sky and mountains, meadows, rice terraces, the river and the
 * roads, taking their positions from the plan. Each of the five painters starts its own Dice from
 * a fixed seed, so a change in one leaves the others as they were, while an extra throw within one
 * shifts whatever it paints afterwards. The river's geometry is worked out once in reaches, which
 * serves the painted shape, the ripples and distanceToWater alike. Scopes for clipping and
 * shifting hold until the end of their block, so the place where they are opened decides what they
 * affect.
 */
#include "land.h"

#include <algorithm>
#include <cmath>

#include "iso.h"
#include "plan.h"
#include "scenery.h"

namespace art::land {
namespace {

using scenery::mist;

constexpr Colour grass(0x8bb158);
constexpr Colour water(0x3f9ea6);
constexpr Colour paving(0xdccfae);
constexpr Colour earth(0x9a7c52);

// How much the half-width of a hill shrinks from one terrace to the next.
constexpr double paddyWidth = 34;

double lengthOf(Point point) {
    return std::hypot(point.x, point.y);
}

// One cross-section of the river; `across` has length 1, so a multiple of it is a distance from
// the middle.
struct Reach {
    Point centre;
    Point across;
    double half;
};

/// The river in short steps, smoothed.
const std::vector<Reach>& reaches() {
    // Built on the first call and kept, so callers may hold on to the reference. riverHalfWidths
    // needs an entry for each point of the river's line.
    static const auto all = [] {
        constexpr int steps = 7;
        const auto& line = plan::river;
        std::vector<Reach> found;
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            // The slope at a point is half the way between its two neighbours. At either end the
            // point itself stands in for the missing neighbour.
            const Point from = (line[i + 1] - line[i == 0 ? 0 : i - 1]) * 0.5;
            const Point to = (line[std::min(i + 2, line.size() - 1)] - line[i]) * 0.5;
            for (int step = 0; step < steps; ++step) {
                // t stays below 1, because the next stretch begins with that very point; it would
                // otherwise come twice.
                const double t = step / double{steps};
                const Point way = from * (1 - t) + to * t;
                // A cubic Hermite curve: it passes through the points of the plan and takes the
                // slopes `from` and `to` there, so stretches join without a kink. The direction is
                // merely blended between the slopes, and it must not be zero, as it is divided by
                // its length.
                found.push_back({line[i] + (line[i + 1] - line[i]) * (t * t * (3 - 2 * t)) +
                                     from * (t * (1 - t) * (1 - t)) - to * (t * t * (1 - t)),
                                 Point{-way.y, way.x} * (1 / lengthOf(way)),
                                 plan::riverHalfWidths[i] * (1 - t) + plan::riverHalfWidths[i + 1] * t});
            }
        }
        return found;
    }();
    return all;
}

Path riverShape(double share, double roughness) {
    // The seed is the same for each call, so the inner shapes of the river wobble along with its
    // banks.
    Dice dice(41);
    std::vector<Point> points;
    for (const auto& reach : reaches()) {
        points.push_back(reach.centre + reach.across * (reach.half * share + dice.around(roughness)));
        // One bank is added at the end and the other at the front, so the outline goes down one
        // side and back up the other. Three reaches give -3 -2 -1 +1 +2 +3; adding both at the end
        // would zigzag across the water.
        points.insert(points.begin(), reach.centre - reach.across * (reach.half * share + dice.around(roughness)));
    }
    return blob(points);
}

void lotus(Canvas& c, Dice& dice, Point centre) {
    for (int pad = 0; pad < 14; ++pad) {
        const Point place = centre + Point{dice.around(44), dice.around(18)};
        const double size = dice.between(6, 11);
        c.ellipse(place, size, size * 0.5, {Colour(0x58a458).lighter(dice.between(0, 0.3)), Colour(0x24603c), 0.7});
        // Pads 3, 7 and 11 carry a flower.
        if (pad % 4 == 3) c.draw(star(place - Point{0, 4}, 7, 5.5, 3), {Colour(0xffd0dc), Colour(0xe0608c), 0.7});
    }
}

// A larger `rise` lifts the whole range up the picture, as befits one farther away.
void range(Canvas& c, Dice& dice, double rise, double haze, double tall) {
    for (double x = dice.around(60); x < plan::size.x + 100; x += dice.between(120, 230)) {
        const double foot = heightOf(plan::skyline, x) + 50 - rise;
        // Feet lower on the picture carry taller mountains, but the height stops 14 short of the
        // top edge. With a foot at 315 and `tall` at 330 the largest throw gives 330, which is cut
        // to 301.
        const double height = std::min(foot - 14, tall * dice.between(0.55, 1) * (0.55 + foot / 700));
        const Colour summit = Colour(0x1f6a86).mix(Colour(0x287a62), dice.between(0, 1));
        scenery::massif(
            c, dice,
            {{x, foot}, height * dice.between(0.34, 0.46) + 16, height, summit, Colour(0x62a884), mist.alpha(0), haze});
    }
    // Mist along the feet, painted last so that it hides where the mountains end.
    for (double x = 0; x < plan::size.x; x += 330) {
        scenery::mistBank(c, dice, {x, heightOf(plan::skyline, x) + 10 - rise}, 150, 0.45);
    }
}

void cranes(Canvas& c, Dice& dice, Point leader) {
    for (int bird = 0; bird < 6; ++bird) {
        const auto placed =
            c.move(leader + Point{bird * 24.0, bird * 9 + dice.around(10)}, dice.between(0.7, 1), dice.around(12));
        c.draw("M-13-5Q-5-8 0-1Q6-10 14-8Q6-5 2 2L8 5L-1 3L-9 3L-2 0Q-6-5-13-5Z",
               {white, Colour(0x3c5460).alpha(0.6), 0.6});
    }
}

/// One step of a terraced hill, parted by dykes into fields of young rice, ripe rice and water.
void paddyLevel(Canvas& c, Dice& dice, Point middle, const std::vector<Point>& edge) {
    constexpr Colour dyke(0x6c9648);
    {
        // The same outline 8 lower, in earth colours, is left showing below the field as the front
        // of the step.
        const auto lowered = c.move({0, 8});
        c.draw(blob(edge), {c.across({Colour(0x4c5c38), earth}), Colour(0x3c5430).alpha(0.5), 2});
    }
    const auto clipped = c.clip(blob(edge));
    const double start = dice.between(0, 360);
    for (int field = 0; field < 6; ++field) {
        const Colour crop = dice.pick({Colour(0x9cc05c), Colour(0xb4c860), Colour(0xdcc45c), Colour(0xa8d0bc)});
        // Six wedges of 60 degrees fill the circle from a random start. The rays run far past the
        // edge and leave the trimming to the clip.
        const auto ray = [&](int side) {
            const Point far = polar(900, start + (field + side) * 60);
            return middle + Point{far.x, far.y * 0.52};
        };
        c.draw(polygon({middle, ray(0), ray(1)}), {crop, dyke, 3});
    }
    Path rows;
    // Rows drop 120 over 800 and begin 60 higher, so halfway, over the middle, they are exactly
    // `y` away from it.
    for (double y = -200; y < 200; y += 7) {
        rows += pathOf("M{}l800 {}", middle + Point{-400, y - 60}, 120);
    }
    c.draw(rows, stroke(Colour(0x4c7c30).alpha(0.2), 1.6));
    // The clip still holds, so just the inner half of this stroke is seen.
    c.draw(blob(edge), stroke(dyke, 7));
}

// `from` and `to` must differ, as their distance is a divisor.
void flagstones(Canvas& c, Dice& dice, Point from, Point to, double width) {
    const double length = lengthOf(to - from);
    const Point way = (to - from) * (1 / length);
    // Joints run along the other axis of the ground, not at right angles on the picture.
    const Point joint = Point{way.x * way.y > 0 ? -iso::slant : iso::slant, 0.5};
    // The sine of the angle between road and joint: 0.866 for a road along an axis of the ground,
    // 0.5 for a level one. Lanes are measured along the slanting joint, so dividing by it keeps
    // the true width.
    const double lean = std::max(0.5, std::abs(way.x * joint.y - way.y * joint.x));
    // A width of 40 gives 4 lanes of about 10.1 along the joint, together 35 across the road.
    // Below 10 there are no lanes and no stones are laid.
    const int lanes = static_cast<int>(width / 10);
    const double lane = (width - 5) / lean / lanes;
    const auto laid = c.plane(from, way, joint);
    for (int index = 0; index < lanes; ++index) {
        for (double along = dice.around(4); along < length - 6;) {
            const double slab = dice.between(12, 22);
            const Colour stone = paving.mix(dice.pick({cream, iso::masonry, Colour(0xc8b088)}), dice.between(0, 0.7));
            c.rect(along, (index - lanes / 2.0) * lane, slab - 1, lane - 1, {stone, earth.darker(0.3).alpha(0.3), 0.7},
                   2);
            along += slab;
        }
    }
}

}  // namespace

// Needs two points or more, with x rising from each to the next. Outside the line the first or
// last stretch is carried on: from (0, 300) to (100, 320), x = 50 gives 310 and x = -10 gives 298.
double heightOf(const std::vector<Point>& line, double x) {
    std::size_t next = 1;
    while (next + 1 < line.size() && line[next].x < x) ++next;
    const Point from = line[next - 1];
    return from.y + (line[next].y - from.y) * (x - from.x) / (line[next].x - from.x);
}

double distanceToLine(Point point, const std::vector<Point>& line) {
    // Also the largest answer, and the one for a line of fewer than two points.
    double nearest = plan::size.x;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Point way = line[i + 1] - line[i];
        const Point off = point - line[i];
        // Clamped to stay on the stretch, beyond which its end counts. From (0, 0) to (10, 0) the
        // point (13, 4) has a share of 1.3, cut to 1, and is 5 away. Neighbouring points must
        // differ, or this divides by zero.
        const double share = std::clamp((off.x * way.x + off.y * way.y) / (way.x * way.x + way.y * way.y), 0.0, 1.0);
        nearest = std::min(nearest, lengthOf(off - way * share));
    }
    return nearest;
}

// Treats the river as a row of overlapping circles, one per reach, and ignores the roughness of
// the painted banks.
double distanceToWater(Point point) {
    double nearest = plan::size.x;
    for (const auto& reach : reaches()) nearest = std::min(nearest, lengthOf(point - reach.centre) - reach.half);
    return nearest;
}

void mountains(Canvas& c) {
    Dice dice(7);
    c.rect(0, 0, plan::size.x, 760, fill(c.down({Colour(0x8fc0d4), Colour(0xcfe2dc), mist, mist})));
    c.haze({2500, 130}, 620, 300, Colour(0xffe9b8).alpha(0.9));
    c.circle({2500, 130}, 46, fill(Colour(0xfff8e0)));
    // From the farthest range to the nearest, each lower on the picture and less hazy than the one
    // before.
    range(c, dice, 150, 0.78, 330);
    range(c, dice, 80, 0.48, 330);
    range(c, dice, 0, 0.12, 280);
    scenery::massif(c, dice, {{1335, 385}, 100, 215, Colour(0x1f6a78), Colour(0x5ca47c)});
    for (const Point leader : {Point{930, 215}, Point{2260, 300}}) cranes(c, dice, leader);
}

void meadows(Canvas& c) {
    Dice dice(11);
    const Path ground = curve(plan::skyline) + pathOf("V{}H-40Z", plan::size.y + 10);
    {
        const auto mottled = c.grain(0.02, 0.045, 0.3);
        c.draw(ground, fill(c.down({grass.lighter(0.22), grass.lighter(0.06), grass, grass.darker(0.06)})));
    }
    // The scattering below picks places from a plain rectangle; the clip keeps them off the
    // mountains.
    const auto clipped = c.clip(ground);
    const auto anywhere = [&] { return Point{dice.between(0, plan::size.x), dice.between(280, plan::size.y)}; };
    for (int spot = 0; spot < 420; ++spot) {
        const Colour tint = dice.pick({Colour(0x3f7f52), Colour(0x5a9450), Colour(0xc8d474), Colour(0xb4c868)});
        c.haze(anywhere(), dice.between(60, 210), dice.between(26, 80), tint.alpha(0.42));
    }
    for (const Point centre : plan::plotGroups) c.haze(centre, 330, 200, Colour(0xc8bc7c).alpha(0.7));
    for (const Colour blades : {Colour(0x3f7a44).alpha(0.5), Colour(0xdce890).alpha(0.55)}) {
        Path tufts;
        // Three blades from one root line: leaning left, upright and leaning right. Thousands are
        // gathered into one path and drawn at once.
        for (int tuft = 0; tuft < 5000; ++tuft) tufts += pathOf("M{}l-2-4m4 4v-6m2 6l2-4", anywhere());
        c.draw(tufts, stroke(blades, 1));
    }
    for (int bed = 0; bed < 260; ++bed) {
        const Point centre = anywhere();
        Path blooms;
        for (int bloom = 0; bloom < 12; ++bloom)
            blooms += oval(centre + Point{dice.around(26), dice.around(11)}, 1.7, 1.3);
        c.draw(blooms, fill(dice.pick({white, Colour(0xffe060), Colour(0xf8a8c0)}).alpha(0.9)));
    }
}

void riceTerraces(Canvas& c) {
    Dice dice(23);
    for (const auto& [centre, half] : plan::hills) {
        // One outline of about unit size per hill, scaled for its terraces, so they echo each
        // other's shape.
        const auto outline = scenery::patch(dice, {}, 1, 0.52, 0.2);
        c.haze(centre + Point{-20, 16}, half * 1.3, half * 0.72, Colour(0x285a3c).alpha(0.4));
        // From the lowest terrace up, so that higher ones cover it. A half of 180 gives terraces
        // of 180, 146, 112 and 78; the next would be 44 and is left out.
        for (int level = 0; half - level * paddyWidth > 55; ++level) {
            const Point middle = centre + Point{level * 13.0, level * -17.0};
            std::vector<Point> edge;
            for (const Point unit : outline)
                edge.push_back(middle + unit * (half - level * paddyWidth + dice.around(9)));
            paddyLevel(c, dice, middle, edge);
        }
    }
}

void river(Canvas& c) {
    Dice dice(31);
    const Path shape = riverShape(1, 7);
    c.draw(shape, stroke(Colour(0x4c844c).alpha(0.3), 52));
    c.draw(shape, {earth.darker(0.15), Colour(0xd6c898), 15});
    // The clip is set before the shift and stays with the banks, while all that follows moves 12
    // down. That leaves a strip of bare earth under the far bank.
    const auto banks = c.clip(shape);
    // The far bank shows its face, because the water lies lower than the land.
    const auto lowered = c.move({0, 12});
    c.draw(shape, {water.mix(Colour(0xa8e0c8), 0.6), Colour(0xe8f8ec).alpha(0.8), 3});
    // Nine narrowing layers, from 0.92 to 0.24 of the width, add up to the deepest colour in
    // midstream.
    for (int depth = 0; depth < 9; ++depth) {
        c.draw(riverShape(0.92 - depth * 0.085, 6), fill(water.mix(Colour(0x1f6c8c), depth / 9.0).alpha(0.17)));
    }
    for (double x = 2250; x < plan::size.x; x += 120) c.haze({x, 690}, 90, 80, mist.alpha(dice.between(0.2, 0.55)));
    for (const auto& reach : reaches()) {
        // Wider reaches get more ripples: a half of 70 has 10 of them. The first of each three is
        // dark.
        for (int ripple = 0; ripple < reach.half / 7; ++ripple) {
            const Point place = reach.centre + reach.across * dice.around(reach.half * 0.9) + Point{dice.around(24), 0};
            const double length = dice.between(7, 24);
            c.draw(taper({place, place + Point{length, -length * 0.28 - 1.5}, place + Point{2 * length, -length * 0.5}},
                         {0, 1, 0}),
                   fill(ripple % 3 == 0 ? Colour(0x1c5c7c).alpha(0.3) : white.alpha(dice.between(0.15, 0.55))));
        }
    }
    // These places are fixed and don't follow the plan's river. If that moves, they have to move
    // too, or the clip cuts them away.
    for (const Point bed : {Point{1029, 1548}, Point{420, 1835}, Point{1470, 1275}, Point{2620, 780}, Point{330, 1990}})
        lotus(c, dice, bed);
}

// Verges of all roads first, then all edges, then the paving, so that at a crossing no edge runs
// over another road's stones. A road of 40 has strokes of 56, 42 and 39, which leaves an edge of
// 1.5 on each side.
void roads(Canvas& c) {
    Dice dice(53);
    for (const auto& road : plan::roads)
        c.draw(polyline(road.line), stroke(Colour(0xb8b070).alpha(0.45), road.width + 16));
    for (const auto& road : plan::roads)
        c.draw(polyline(road.line), stroke(earth.darker(0.2).alpha(0.8), road.width + 2));
    for (const auto& road : plan::roads) {
        c.draw(polyline(road.line), stroke(paving.darker(0.1), road.width - 1));
        for (std::size_t i = 0; i + 1 < road.line.size(); ++i)
            flagstones(c, dice, road.line[i], road.line[i + 1], road.width);
    }
}

}  // namespace art::land
