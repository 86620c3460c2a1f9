/*
 * Landscape painted from rolled dice: mountains, trees, rocks, land, water and reeds. The paint
 * functions read the options and choose places, while drawPeak, drawFoliage and drawBamboo do the
 * shared or longer drawing with the colours they are given. Nearly everything goes from back to
 * front, so the order of the calls is the order of depth. Dice are rolled as the drawing proceeds,
 * so a roll added, removed or moved changes what the later ones produce. Variables such as clipped
 * and standing are never read; they hold a clip, mask or transform for the rest of their scope.
 */
#include "ornaments.h"
#include "text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace art {
namespace {

// Builds a bell-shaped skyline of 15 points around the foot, closes it into a silhouette, then
// hangs creases from the points near the summit. The height is measured upwards from the foot.
void drawPeak(Brush& b, Point foot, double half, double height, Colour colour, Colour base) {
    std::vector<Point> outline;
    // The shift is multiplied by the rise, so the summit leans while the feet stay put.
    const double lean = b.dice.around(0.2);
    for (int step = 0; step <= 14; ++step) {
        const double across = step / 7.0 - 1;
        const double rise = std::exp(-std::pow(std::abs(across) * 1.9, 2.3));
        // The first and last points get no roughness, which keeps both ends level with the foot.
        const double rough = step % 14 == 0 ? 0 : b.dice.around(0.065);
        // At either end the bell is still about exp(-4.38) = 0.0125 high; taking off 0.012 brings
        // the ends down to the foot.
        outline.push_back(foot +
                          Point{half * (across + lean * rise + rough * 0.4), -height * (rise - 0.012 + rough * rise)});
    }
    const Path peak = curve(outline) + "Z";
    // The foot's alpha is multiplied by the colour's own opacity, so a translucent mountain does
    // not turn solid at its base.
    b.draw(peak, fill(b.down({colour.darker(0.1), colour, colour.mix(base, 0.55), base.alpha(0.9 * colour.opacity)})));
    // Creases start on the skyline itself and have a width, so without the clip they would stick
    // out into the sky.
    const auto clipped = b.clip(peak);
    for (int crease = 0; crease < 7; ++crease) {
        // Points 4 to 10 are used, with the summit, point 7, in the middle. Creases left of it are
        // light and run left; the summit's own and those right of it are dark.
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

// Ranks run from the farthest to the nearest. With three layers near is 1/3, 2/3 and 1, so the
// feet stand at about 0.75, 0.87 and 1 of the height and the mist's share in the colour falls from
// 0.41 through 0.21 to 0.
void paintRidges(Brush& b) {
    const int layers = std::max(1, b.count("layers"));
    const Colour mist = b.colour("mist");
    for (int layer = 0; layer < layers; ++layer) {
        const double near = (layer + 1.0) / layers;
        const Colour colour = mist.visible() ? b.colour("colour").mix(mist, 0.62 * (1 - near)) : b.colour("colour");
        // With mist the feet dissolve into its colour; without it they fade to transparent.
        const Colour base = mist.visible() ? colour.mix(mist, 0.8) : colour.alpha(0);
        const double foot = b.h * (0.62 + 0.38 * near);
        const double breadth = b.h * 0.26 * b.number("breadth");
        // Each peak reaches at least 0.9 breadth to either side and the next stands at most 1.3
        // away, so neighbours overlap and leave no gap. The loop runs one breadth past the right
        // edge to cover that side too.
        for (double x = b.dice.around(breadth / 2); x < b.w + breadth; x += breadth * b.dice.between(0.6, 1.3)) {
            drawPeak(b, {x, foot}, breadth * b.dice.between(0.9, 1.4),
                     b.h * b.dice.between(0.3, 0.7) * (1.1 - 0.4 * near), colour, base);
        }
        // Mist is laid after its own rank and before the next, so it veils these feet and the
        // nearer peaks stand in front of it.
        for (double x = 0; mist.visible() && x < b.w + breadth; x += breadth * 1.5) {
            b.haze({x, foot + b.dice.around(b.h * 0.02)}, breadth * 2.2, b.h * 0.08, mist.alpha(0.7));
        }
    }
}

// Four heaps of tufts, each smaller, lighter and farther to the upper left than the one below,
// make a crown lit from that side. The spreads are 1, 0.83, 0.66 and 0.49.
void drawFoliage(Brush& b, Point centre, double radiusX, double radiusY, Colour leaves) {
    for (int tone = 0; tone < 4; ++tone) {
        const double spread = 1 - 0.17 * tone;
        const Point lit = centre + Point{-radiusX * 0.07, -radiusY * 0.16} * tone;
        // The lowest tone sets its tufts in a ring at 0.8 of the radius, so an oval is needed to
        // fill the middle.
        Path tufts = tone == 0 ? oval(centre, radiusX * 0.8, radiusY * 0.8) : "";
        for (int tuft = 0; tuft < 16; ++tuft) {
            // Steps of 137.5 degrees, the golden angle, scatter the tufts round the crown without
            // any two sharing a direction.
            const Point unit = polar(tone == 0 ? 0.8 : b.dice.between(0.15, 0.8), tuft * 137.5);
            const double size = b.dice.between(0.2, 0.32) * spread;
            tufts += oval(lit + Point{unit.x * radiusX, unit.y * radiusY} * spread, radiusX * size,
                          (radiusX + radiusY) / 2 * size * 0.8);
        }
        // The stroke comes before the fill, which hides the lines where tufts overlap and leaves
        // only an outline round the whole crown.
        if (tone == 0) {
            b.draw(tufts, stroke(leaves.darker(0.65), 1.6));
        }
        b.draw(tufts, fill(tone == 0 ? leaves.darker(0.3) : leaves.lighter(0.17 * (tone - 1))));
    }
}

// Each stalk uses lean twice, as the place of its foot and, times 0.7, as its tilt, so the outer
// stalks spread: the one at -13 tilts by -9.1 before the sway is added.
void drawBamboo(Brush& b, Colour leaves) {
    for (double lean : {-13, 11, -5, 4}) {
        const auto turned = b.turn({lean, 0}, lean * 0.7 + 2 * wave(b.t));
        const double height = b.dice.between(80, 104);
        // Segments are 14 long at intervals of 15, and the gap of 1 reads as a joint. A stalk 80
        // high gets six of them, the last starting at 75.
        for (double y = 0; y < height; y += 15) {
            b.rect(lean - 1.7, -y - 14, 3.4, 14, inked(leaves.lighter(0.25), 0.6, leaves.darker(0.5)), 1);
            // Leaves begin with the fourth segment, at 45, and point right and left by turns, up
            // to 35 degrees off level.
            for (int leaf = 0; leaf < 5 && y > 35; ++leaf) {
                const Point joint{lean, -y - b.dice.between(4, 14)};
                const Point tip = polar(b.dice.between(14, 24), leaf % 2 * 180 + b.dice.around(35));
                b.draw(taper({joint, joint + tip * 0.55 - Point{0, 3}, joint + tip}, {0, 2.4, 0}),
                       fill(leaves.darker(b.dice.between(0, 0.4))));
            }
        }
    }
}

// Draws branches, trunk and foliage in that order, so each hides the joints of the one before.
// Bamboo shares only the placing and the shadow and returns early.
void paintTree(Brush& b) {
    static const std::map<std::string, const char*, std::less<>> usualLeaves{
        {"round", "#4f8f4c"},  {"pine", "#2f6a48"},   {"blossom", "#ec9aac"}, {"maple", "#d2622a"},
        {"willow", "#7fae50"}, {"bamboo", "#4f9a4c"}, {"bare", "none"}};
    // The kind is looked up even when leaves are given, since this is also what rejects an unknown
    // kind; the next statement relies on the entry having been found.
    const auto usual = usualLeaves.find(b.word("kind"));
    if (usual == usualLeaves.end()) {
        b.reject("kind");
    }
    const Colour leaves = Colour::parse(b.is("leaves", "") ? usual->second : b.word("leaves"));
    const auto standing = b.stand(110, 122);
    const auto rooted = b.move({0, -9});
    b.haze({6, 0}, 42, 9, black.alpha(0.4));
    if (b.is("kind", "bamboo")) {
        drawBamboo(b, leaves);
        return;
    }
    const bool pine = b.is("kind", "pine");
    const double bend = b.dice.around(pine ? 12 : 6);
    const Style bark = inked(b.across({timber.lighter(0.15), timber.darker(0.45)}), 0.9);
    // The pine's tiers are listed from the lowest up, so each upper one overlaps the one beneath.
    // The other trees start with the top crown and end with the middle one in front.
    const std::vector<Point> crowns = pine ? std::vector<Point>{{-24, -48}, {25, -60}, {-15, -76}, {4, -95}}
                                           : std::vector<Point>{{0, -84}, {-24, -62}, {24, -63}, {-2, -60}};
    for (Point crown : crowns) {
        b.draw(taper({{bend, -30}, {crown.x * 0.45 + bend * 0.5, crown.y * 0.8}, crown}, {3, 2, 0.6}), bark);
    }
    b.draw(taper({{0, 1}, {bend * 0.4, -12}, {bend, -32}, {-bend * 0.3, -62}, {2, -88}}, {7, 4, 3.4, 2, 0.8}), bark);
    // An invisible leaf colour gives an empty list, which leaves the branches bare; this is how
    // the kind "bare" works.
    for (Point crown : leaves.visible() ? crowns : std::vector<Point>{}) {
        const Point place = crown + Point{b.dice.around(4) + wave(b.t), b.dice.around(3)};
        drawFoliage(b, place, pine ? 25 : 24, pine ? 10 : 19, leaves);
        // Nine strands start 5 apart, from -20 to 20 about the crown. Their lower ends fan out by
        // up to 4 more, and only the tips move with the wave.
        for (int strand = 0; strand < 9 && b.is("kind", "willow"); ++strand) {
            const Point top = place + Point{strand * 5.0 - 20, 0};
            b.draw(taper({top, top + Point{strand - 4.0, 20},
                          top + Point{strand - 4 + 3 * wave(b.t), b.dice.between(34, 48)}},
                         {1, 1.8, 0}),
                   fill(leaves.darker(strand % 3 * 0.12)));
        }
    }
}

// Trees are placed from the back of the box to the front, so nearer ones cover farther ones. The
// size is capped by the width, so that a tree fits in a narrow box.
void paintGrove(Brush& b) {
    const int trees = std::max(1, b.count("count"));
    const double size = std::min(b.number("tall", b.h), b.w);
    for (int index = 0; index < trees; ++index) {
        // A lone tree stands at the front; the division would otherwise be by zero.
        const double depth = trees == 1 ? 1 : index / (trees - 1.0);
        const auto kinds = split(b.word("kinds"), ',');
        // Multiples of 0.618 wrap to 0, 0.618, 0.236, 0.854 and so on, which sets successive trees
        // far apart before the dice nudge them. The margins keep the trees within the box.
        const Point place{size * 0.45 + (b.w - size * 0.9) * fraction(index * 0.618 + b.dice.between(0, 0.15)),
                          size / 2 + (b.h - size) * depth};
        b.paint("tree " + kinds[static_cast<std::size_t>(index) % kinds.size()], place,
                Point{size, size} * b.dice.between(0.8, 1));
    }
}

// The large boulder is drawn first and the two small ones overlap its sides. Each is given as a
// foot and a size in fractions of the box.
void paintRocks(Brush& b) {
    const Colour stone = b.colour("colour");
    b.haze({b.w * 0.52, b.h * 0.88}, b.w * 0.48, b.h * 0.12, black.alpha(0.45));
    const std::vector<std::pair<Point, Point>> boulders{
        {{0.47, 0.86}, {0.27, 0.82}}, {{0.75, 0.9}, {0.2, 0.46}}, {{0.24, 0.93}, {0.19, 0.34}}};
    for (const auto& [foot, size] : boulders) {
        // Turns a boulder's own coordinates, x from -1 to 1 and y from 0 at the foot to 1 at the
        // top, into the box's. Every call rolls anew, so the same arguments give another point:
        // corners must be kept and reused for the facets to meet.
        const auto at = [&, foot = foot, size = size](double x, double y) {
            return Point{b.w * (foot.x + size.x * (x + b.dice.around(0.1))),
                         b.h * (foot.y - size.y * y * b.dice.between(0.88, 1))};
        };
        const std::vector<Point> edge{at(-1, 0),     at(-0.85, 0.55), at(-0.35, 1),  at(0.3, 0.96),
                                      at(0.8, 0.55), at(1, 0),        at(0.1, -0.06)};
        const Point knot = at(0.12, 0.6);
        b.draw(polygon(edge), inked(b.lit(stone), 1.3, stone.darker(0.72)));
        // The dark facet on the right and the light one on top share the side from knot to
        // edge[3], so no gap opens between them.
        b.draw(polygon({knot, edge[3], edge[4], edge[5], edge[6]}), fill(stone.darker(0.6).alpha(0.45)));
        b.draw(polygon({edge[1], edge[2], edge[3], knot}), fill(stone.lighter(0.4).alpha(0.6)));
        b.haze(edge[0] + Point{b.w * 0.08, -b.h * 0.03}, b.w * 0.1, b.h * 0.05, b.colour("moss"));
    }
}

void paintPeak(Brush& b) {
    const Colour colour = b.colour("colour");
    // The mask fades the bottom of all three peaks together, so the mountain has no hard lower
    // edge.
    const auto grounded =
        b.mask(box(0, 0, b.w, b.h), b.down({white, white, white, white, white, white, white.alpha(0)}));
    // The main summit comes first; the two lower shoulders then stand in front of its flanks.
    drawPeak(b, {b.w * 0.5, b.h * 0.92}, b.w * 0.36, b.h * 0.86, colour, b.colour("foot"));
    drawPeak(b, {b.w * 0.27, b.h * 0.97}, b.w * 0.25, b.h * 0.52, colour.darker(0.1), b.colour("foot"));
    drawPeak(b, {b.w * 0.7, b.h}, b.w * 0.27, b.h * 0.6, colour.darker(0.15), b.colour("foot"));
}

// The land's top edge is a curve through six heights between 0 and roll, measured down from the
// top of the box; the path then closes along the bottom.
void paintGround(Brush& b) {
    const Colour colour = b.colour("colour");
    const double swellHeight = b.number("roll");
    std::vector<Point> skyline;
    for (int step = 0; step <= 5; ++step) {
        skyline.push_back({b.w * step / 5, b.dice.between(0, swellHeight)});
    }
    const Path land = curve(skyline) + pathOf("V{}H0Z", b.h);
    b.draw(land, fill(b.down({colour.lighter(0.14), colour, colour.darker(0.2)})));
    // Patches and tufts are strewn over the whole box, so the clip is what keeps them out of the
    // sky.
    const auto clipped = b.clip(land);
    // There is one patch to each 7000 square units, rounded up: a box 700 by 100 gets ten, and one
    // 100 by 50 still gets one.
    for (int patch = 0; patch < b.w * b.h / 7000; ++patch) {
        const Point place{b.dice.between(0, b.w), b.dice.between(0, b.h)};
        b.haze(place, b.dice.between(40, 120), b.dice.between(12, 30),
               (patch % 2 == 0 ? colour.darker(0.3) : colour.lighter(0.25)).alpha(0.35));
        b.draw(pathOf("M{}l-3-6m5 6l0-8m2 8l4-6", place),
               stroke(colour.darker(0.35).alpha(0.6 * b.number("tufts")), 1.2));
    }
}

void paintPond(Brush& b) {
    const Colour water = b.colour("colour");
    std::vector<Point> shore;
    for (int point = 0; point < 9; ++point) {
        // Nine points 40 degrees apart lie at 0.78 to 0.94 of the way to the box's edge, which
        // leaves room for the stroke of the bank.
        const Point unit = polar(b.dice.between(0.78, 0.94), point * 40);
        shore.push_back(b.centre() + Point{unit.x * b.w / 2, unit.y * b.h / 2});
    }
    b.draw(blob(shore), {b.down({water.darker(0.25), water, water.lighter(0.2)}), b.colour("bank"),
                         std::min(7.0, b.shorter() / 16)});
    // The clip starts after the bank is drawn and reuses the same shore points, so the waves and
    // pads stop at the same curve.
    const auto clipped = b.clip(blob(shore));
    b.paint("waves white/0.6 count=7");
    for (int pad = 0; pad < b.count("lotus"); ++pad) {
        const Point place = b.centre() + Point{b.dice.around(b.w * 0.3), b.dice.around(b.h * 0.28)};
        b.ellipse(place, 11, 5, inked(b.lit(Colour(0x5aa050)), 0.7));
        // Every other pad, starting with the first, carries a flower; the rest draw an empty path.
        b.draw(pad % 2 == 0 ? star(place - Point{0, 3}, 6, 5, 2.6) : "", fill(Colour(0xffb8c8)));
    }
}

/// "x,y;x,y;..." in the layer's pixels; nothing for an empty text.
std::vector<Point> pointsOf(const std::string& text) {
    std::vector<Point> points;
    if (text.empty()) return points;
    for (const auto& pair : split(text, ';')) {
        const auto both = split(pair, ',');
        // "10,20;30,40" gives two points, while "10" or "10,20,30" between semicolons stops with
        // an error that quotes the piece.
        if (both.size() != 2) throw std::runtime_error(fmt::format("\"{}\" is not a point such as 10,20", pair));
        points.push_back({toNumber(both[0]), toNumber(both[1])});
    }
    return points;
}

/// Straight reaches with rounded bends, so that whatever travels from point to point stays on the water.
void paintRiver(Brush& b) {
    const std::vector<Point> points = pointsOf(b.word("line"));
    if (points.empty()) return;
    const Colour water = b.colour("colour");
    const double width = b.number("width");
    // Lines leave notches at the bends, so a circle of the same width fills each point and rounds
    // the ends too. A single point makes a round pool.
    const auto reaches = [&](double across, const Paint& paint) {
        if (points.size() > 1) b.draw(polyline(points), stroke(paint, across));
        for (const Point& bend : points) b.circle(bend, across / 2, fill(paint));
    };
    // Each band runs the river's full course before the next narrower one starts, so no bank cuts
    // across the water at a bend. The extra 16 shows as 8 on each side: a width of 110 has a bank
    // band of 126.
    reaches(width + 16, b.colour("bank"));
    reaches(width, water.darker(0.12));
    reaches(width * 0.7, water);
    reaches(width * 0.3, water.lighter(0.18));
}

void paintReeds(Brush& b) {
    const Colour colour = b.colour("colour");
    for (int stalk = 0; stalk < b.count("count"); ++stalk) {
        const Point root{b.w * b.dice.between(0.35, 0.65), b.h - 1};
        // Tips lean away from the middle: a root at 0.65 of the width puts its tip at 0.845 before
        // the sway. The offset of 0.06 per stalk lets the wind pass through the reeds instead of
        // moving them as one.
        const Point tip{root.x + (root.x - b.w / 2) * 1.3 + b.w * 0.09 * wave(b.t + stalk * 0.06),
                        b.h * b.dice.between(0.04, 0.5)};
        const Point middle{root.x * 0.7 + tip.x * 0.3, (root.y + tip.y) / 2};
        b.draw(taper({root, middle, tip}, {1.3, 1.1, 0.2}), fill(colour.darker(b.dice.between(0, 0.4))));
        // Every second stalk bears a plume, widest halfway along and ending at the stalk's tip, so
        // it sways with it.
        if (stalk % 2 == 0) {
            b.draw(taper({tip + (middle - tip) * 0.5, tip + (middle - tip) * 0.25, tip}, {0, 1 + b.w / 45, 0}),
                   fill(b.colour("plume")));
        }
    }
}

// The empty leaves option makes paintTree take the kind's usual colour.
const Painter tree{"tree", "kind=round leaves=", "round, pine, blossom, maple, willow, bamboo or bare.", paintTree};
const Painter grove{"grove", "kinds=round,pine count=7 tall=60%", "Trees scattered over the box.", paintGrove};
const Painter rocks{"rocks", "colour=stone moss=green/0.6", "Three boulders.", paintRocks};
const Painter peak{"peak", "colour=#5a8272 foot=grass", "A mountain that stands alone.", paintPeak};
const Painter ground{"ground", "colour=grass roll=20 tufts=1", "Mottled land under a rolling skyline.", paintGround};
const Painter pond{"pond", "colour=#62aab0 bank=#d9cda6 lotus=0", "Water within an uneven bank.", paintPond};
const Painter river{"river", "line= colour=#62aab0 bank=#d9cda6 width=110",
                    "Water along a line of points, \"x,y;x,y\" in the layer's pixels.", paintRiver};
const Painter reeds{"reeds", "colour=#7f9f4a plume=cream count=14", "Swaying reeds or crops.", paintReeds};
const Painter ridges{"ridges", "colour=#4f8478 mist=#eef0dc layers=3 breadth=1", "Ranks of misty peaks.", paintRidges};

}  // namespace
}  // namespace art
