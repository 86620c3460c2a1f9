/*
 * Paints pieces of landscape, each by its own function that reads its parameters by name from the
 * brush and takes its variety from the brush's dice. Firs and bushes are drawn by shared helpers,
 * which the crags, the stand of conifers and the shrubs call. Nothing is sorted at drawing time:
 * what is painted later covers what came before, so places are put in order from the back to the
 * front first. The dice are drawn from in sequence, so an added or removed draw changes all the
 * random shapes after it.
 */
#include "mapView.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

/// Stands on the point.
void drawFir(Canvas& c, Point foot, double height, Colour needles) {
    // The shapes below are in units of which 40 make the height. The top tier's tip lies at 27.5 +
    // 19 * 0.43, about 35.7 units up, so a height of 60 gives a tree of about 54.
    const auto placed = c.move(foot, height / 40);
    c.ellipse({5, 0}, 12, 3.4, fill(black.alpha(0.16)));
    c.rect(-1.3, -8, 2.6, 8, fill(timber.darker(0.2)));
    for (int tier = 0; tier < 4; ++tier) {
        // Each tier starts from the foot, not from the tier below, because the move ends with the
        // iteration. Tiers shrink from 1 to 0.43, and the upper ones overlap the lower.
        const auto raised = c.move({0, -5 - tier * 7.5}, 1 - tier * 0.19);
        const Colour colour = needles.lighter(tier * 0.06);
        c.draw("M0-19Q-5-7-13-1L-7-1L-5 2L0 0L5 2L7-1L13-1Q5-7 0-19Z", inked(colour, 0.9, needles.darker(0.65)));
        // Repeats only the right half of the tier, as its shaded side.
        c.draw("M0-19L2-6L0 0L5 2L7-1L13-1Q5-7 0-19Z", fill(needles.darker(0.5).alpha(0.55)));
    }
}

// Piles up three layers of seven ovals, one in the middle and six round it. Each layer is smaller,
// brighter and further to the upper left, which makes the light seem to fall from there.
void drawBush(Brush& b, Point centre, double radius, Colour leaves) {
    for (int tone = 0; tone < 3; ++tone) {
        Path tufts;
        for (int tuft = 0; tuft < 7; ++tuft) {
            const Point unit = polar(tuft == 0 ? 0 : radius * (0.6 - 0.12 * tone), tuft * 60 + b.dice.around(25));
            const double size = radius * b.dice.between(0.4, 0.5) * (1 - 0.24 * tone);
            tufts += oval(centre + Point{unit.x, unit.y * 0.6} - Point{0.1, 0.15} * (radius * tone), size, size * 0.85);
        }
        // Stroked before the fill, so that the fill hides the lines between the tufts and only the
        // outer contour is left.
        if (tone == 0) b.draw(tufts, stroke(leaves.darker(0.62), 1.5));
        b.draw(tufts, fill(tone == 0 ? leaves.darker(0.28) : leaves.lighter(0.22 * (tone - 1))));
    }
}

/// Places within the oval that fills the box, from the back to the front.
std::vector<Point> scattered(Brush& b, int count, Point centre, Point reach) {
    std::vector<Point> places;
    const double start = b.dice.between(0, 360);
    for (int index = 0; index < count; ++index) {
        // Steps of 137.5 degrees with a square-root radius spread the places evenly over the area
        // without rows. For a count of 5 the radii run from 0.24 to 0.93, so none reaches the rim.
        // A count of 0 gives an empty list.
        const Point unit = polar(std::sqrt((index + 0.3) / count), start + index * 137.5 + b.dice.around(14));
        places.push_back(centre + Point{unit.x * reach.x, unit.y * reach.y});
    }
    // Callers draw in this order, so that things lower in the picture cover those behind them.
    std::ranges::sort(places, {}, &Point::y);
    return places;
}

/// A cliff from its summit down to the foot, with the crease that parts light from shade.
void drawSpur(Brush& b, Point foot, double half, double height) {
    const Colour rock = b.colour("rock");
    const Colour cap = b.colour("cap");
    const double lean = b.dice.around(0.14);
    constexpr int steps = 16;
    std::vector<Point> edge;
    for (int step = 0; step <= steps; ++step) {
        const double across = 2.0 * step / steps - 1;
        // Falls from 1 at the summit to 0 at both ends; halfway out it is 0.58. Odd steps are
        // raised a little to make the line jagged.
        const double rise = 1 - std::pow(std::abs(across), 1.25) + (step % 2 == 1 ? 0.05 : 0);
        // The two ends stay unshaken, so the skyline meets the foot line exactly at `half` to
        // either side and the base curve closes cleanly.
        const double rough = step % steps == 0 ? 0 : b.dice.around(0.045);
        edge.push_back(foot +
                       Point{half * (across + lean * rise + rough), -height * std::min(1.0, rise + rough) * 0.97});
    }
    const Path skyline = polyline(edge);
    // The skyline is an open line, which the curve continues from its last point. The base sags by
    // 0.3 of `half` at its middle, half the depth of the control point.
    const Path body = skyline + pathOf("Q{} {}Z", foot + Point{0, half * 0.6}, edge.front());
    b.draw(body, fill(b.down({cap, cap.mix(rock, 0.6), rock, rock.mix(b.colour("foot"), 0.7), b.colour("foot")})));
    {
        const auto clipped = b.clip(body);
        // Creases run down from every second point of the skyline. The middle one, step 8, divides
        // the cliff: its facet is wide enough to shade the side to its right, while the others
        // shade narrow strips. The clip trims what goes past the body.
        for (int step = 2; step < steps; step += 2) {
            const Point top = edge[static_cast<std::size_t>(step)];
            const double drop = foot.y - top.y + half * 0.2;
            // Creases fan out from the middle: step 2 drifts 0.12 of `half` to the left, step 14
            // as far to the right.
            const double away = (step - steps / 2) * half * 0.02;
            std::vector<Point> facet{top};
            for (int joint = 1; joint <= 4; ++joint) {
                facet.push_back(top + Point{away * joint / 4 + (joint % 2 - 0.5) * half * b.dice.between(0.04, 0.16),
                                            drop * joint / 4});
            }
            // Taken before the facet gets its two far corners, so that the light line follows the
            // crease alone.
            const Path crease = polyline(facet);
            const double breadth = step == steps / 2 ? half * 1.2 : half * 0.16;
            facet.push_back(top + Point{breadth + away, drop * (step == steps / 2 ? 1 : 0.6)});
            facet.push_back(top + Point{breadth, step == steps / 2 ? 0 : drop * 0.3});
            const Colour shade = Colour(0x16283a).alpha(step == steps / 2 ? 0.42 : 0.22);
            b.draw(polygon(facet), fill(b.down({shade, shade, shade.alpha(0)})));
            b.draw(crease, stroke(b.down({rock.lighter(0.6).alpha(0.6), rock.alpha(0)}), 1.3));
        }
    }
    // Drawn after the clip has ended, or the outer half of the line would be cut off. It fades
    // towards the foot, where the spurs run into each other.
    b.draw(skyline, stroke(b.down({rock.darker(0.75), rock.darker(0.7), rock.darker(0.6).alpha(0)}), 1.5));
    for (int clump = 0; clump < b.count("scrub"); ++clump) {
        const double up = b.dice.between(0.05, 0.62);
        // The higher a bush, the closer it keeps to the middle, as the cliff narrows: at 0.62 of
        // the height the spread is 0.3 of `half`.
        const Point place = foot + Point{b.dice.around(half * 0.8 * (1 - up)), -height * up};
        drawBush(b, place, b.dice.between(5, 9) * (1 + half / 260), Colour(0x4a8650));
    }
}

void paintCrags(Brush& b) {
    struct Spur {
        Point foot;
        double half;
        double height;
    };
    // Fractions of the picture: foot, half width, height. They are listed by rising y of the foot,
    // and must stay so, since each spur is painted over those before it.
    constexpr Spur spurs[] = {{{0.66, 0.76}, 0.2, 0.56},  {{0.29, 0.78}, 0.19, 0.48}, {{0.47, 0.82}, 0.26, 0.8},
                              {{0.76, 0.86}, 0.17, 0.32}, {{0.23, 0.87}, 0.16, 0.27}, {{0.56, 0.91}, 0.15, 0.27}};
    b.haze({b.w * 0.53, b.h * 0.86}, b.w * 0.47, b.h * 0.14, Colour(0x14281c).alpha(0.55));
    for (const Spur& spur : spurs) {
        drawSpur(b, {b.w * spur.foot.x, b.h * spur.foot.y}, b.w * spur.half, b.h * spur.height);
    }
    const int firs = b.count("firs");
    for (int fir = 0; fir < firs; ++fir) {
        // Firs alternate between left and right and move along the lower rim from the sides to the
        // front. Of 10, the first stands at 178 degrees, the second at 10.4 and the last at 77.6,
        // where 90 is the front. Later ones thus stand nearer and cover the earlier.
        const Point unit = polar(b.dice.between(0.85, 1), (fir % 2 == 0 ? 1 : -1) * (88 - 84.0 * fir / firs) + 90);
        drawFir(b, {b.w * (0.5 + unit.x * 0.42), b.h * (0.87 + unit.y * 0.11)}, b.dice.between(30, 46),
                Colour(0x3b7a50));
    }
}

void paintKnoll(Brush& b) {
    const Colour turf = b.colour("colour");
    b.haze({b.w * 0.52, b.h * 0.76}, b.w * 0.48, b.h * 0.22, turf.darker(0.8).alpha(0.45));
    // Foot and size as fractions of the picture; the nearer mound comes second.
    const std::vector<std::pair<Point, Point>> mounds{{{0.6, 0.7}, {0.33, 0.62}}, {{0.39, 0.8}, {0.34, 0.5}}};
    for (const auto& [place, size] : mounds) {
        const Point foot{b.w * place.x, b.h * place.y};
        const double half = b.w * size.x;
        const Point top = foot - Point{0, b.h * size.y};
        // The S command mirrors the control point left of the top, so the summit is rounded
        // without a kink.
        const Path skyline =
            pathOf("M{}C{} {} {}S{} {}", foot - Point{half, 0}, foot + Point{-half * 0.6, -b.h * 0.1},
                   top - Point{half * 0.5, 0}, top, foot + Point{half * 0.6, -b.h * 0.1}, foot + Point{half, 0});
        b.draw(skyline + pathOf("Q{} {}Z", foot + Point{0, b.h * 0.28}, foot - Point{half, 0}),
               fill(b.diagonal({turf.lighter(0.4), turf.lighter(0.1), turf.darker(0.3)})));
        b.draw(skyline, stroke(b.down({turf.darker(0.55), turf.darker(0.5).alpha(0)}), 1.4));
    }
}

void paintFirs(Brush& b) {
    const double tall = b.number("tall");
    // Keeps whole trees inside the picture. With a height of 100 and `tall` 60 the feet lie
    // between 58 and 94. The side margin of 0.45 of `tall` holds the ground shadow, which reaches
    // 17 / 40 of it.
    const Point centre{b.w / 2, (b.h + tall) / 2 - 4};
    for (const Point foot : scattered(b, b.count("count"), centre, {b.w / 2 - tall * 0.45, (b.h - tall) / 2 - 2})) {
        drawFir(b, foot, tall * b.dice.between(0.7, 1), b.colour("colour").lighter(b.dice.between(0, 0.16)));
    }
}

void paintShrubs(Brush& b) {
    const double radius = b.number("radius");
    const Point reach = b.centre() - Point{radius, radius} * 1.4;
    for (const Point place : scattered(b, b.count("count"), b.centre(), reach)) {
        const double size = radius * b.dice.between(0.65, 1);
        // Painted with its own shrub, so that the shadow also falls on the shrubs behind.
        b.haze(place + Point{size * 0.3, size * 0.6}, size * 1.4, size * 0.5, black.alpha(0.35));
        drawBush(b, place, size, b.colour("colour").mix(Colour(0xa8b040), b.dice.between(0, 0.35)));
    }
}

void paintFlowers(Brush& b) {
    for (const Point place : scattered(b, b.count("count"), b.centre(), b.centre() - Point{10, 12})) {
        b.draw(pathOf("M{0}q-1-5-5-8M{0}q0-6 1-11M{0}q2-4 6-7", place),
               stroke(b.colour("stalks").darker(b.dice.between(0, 0.3)), 1.4));
        // Cream blossoms take over the opacity of `petals`, as the gold centres do below. Without
        // that, fully transparent petals would still leave some heads visible.
        const Colour petals = b.dice.chance(0.35) ? cream.alpha(b.colour("petals").opacity) : b.colour("petals");
        b.draw(star(place + Point{1, -11}, 5, 3.8, 2.2) + star(place + Point{-6, -7}, 5, 2.8, 1.6), fill(petals));
        b.circle(place + Point{1, -11}, 1.1, fill(gold.alpha(petals.opacity)));
    }
}

void paintStumps(Brush& b) {
    for (const Point place : scattered(b, b.count("count"), b.centre(), b.centre() - Point{12, 12})) {
        const auto placed = b.move(place, b.dice.between(0.8, 1.2));
        b.ellipse({3, 1}, 11, 4, fill(black.alpha(0.18)));
        b.draw("M-6-9L-6-3L-9 1Q0 5 9 1L6-3L6-9Z", inked(b.across({timber.lighter(0.25), timber.darker(0.3)}), 0.8));
        // The cut face is as wide as the top of the trunk and hides its straight upper edge.
        b.ellipse({0, -9}, 6, 3, inked(Colour(0xe6c890), 0.8));
        b.ellipse({0, -9}, 2.8, 1.3, stroke(timber, 0.6));
    }
}

void paintClearing(Brush& b) {
    const Colour earth = b.colour("colour");
    // Three layers make a soft rim: one covers 0.42, two 0.66 and all three 0.80.
    for (const double reach : {1.0, 0.9, 0.8}) {
        std::vector<Point> edge;
        for (int point = 0; point < 22; ++point) {
            const Point unit = polar(reach * b.dice.between(0.85, 0.98), point * 360.0 / 22);
            edge.push_back(b.centre() + Point{unit.x * b.w / 2, unit.y * b.h / 2});
        }
        b.draw(blob(edge), fill(earth.alpha(0.42)));
    }
    // The specks keep within 0.8 of the half size, less than the 0.85 at which the outermost
    // layer's edge points begin.
    for (const Point place : scattered(b, 30, b.centre(), b.centre() * 0.8)) {
        b.ellipse(place, b.dice.between(1.2, 3.4), b.dice.between(0.8, 1.5), fill(earth.darker(0.4).alpha(0.4)));
    }
}

const Painter crags{"crags", "rock=#9a9c88 cap=#4f8f86 foot=#7d9c58 scrub=3 firs=10", "A cluster of craggy peaks.",
                    paintCrags};
const Painter knoll{"knoll", "colour=#7aa452", "Two rounded hills or dunes.", paintKnoll};
const Painter firs{"firs", "count=5 tall=60 colour=#3b7a50", "A stand of conifers.", paintFirs};
const Painter shrubs{"shrubs", "colour=#4f8f4c count=5 radius=18", "Shrubs, or a wood from above.", paintShrubs};
const Painter flowers{"flowers", "petals=pink stalks=#4f8038 count=20", "Wild flowers; petals=none leaves tufts.",
                      paintFlowers};
const Painter stumps{"stumps", "count=6", "What is left of felled trees.", paintStumps};
const Painter clearing{"clearing", "colour=#c4ad78", "A patch of trodden earth.", paintClearing};

}  // namespace
}  // namespace art
