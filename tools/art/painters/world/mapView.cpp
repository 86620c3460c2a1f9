/*
 * Draws blocks, ramparts and storeyed houses on a projected ground plan. onSide turns a side and a
 * place along it into ground coordinates, and Face and Roof add a height and project the result.
 * drawHouse works upwards, giving each storey's walls to drawStorey and its roof to drawRoof, and
 * the top of one roof becomes the footprint of the next storey. Nothing here sorts by depth, so
 * far sides must be drawn before near ones and lower parts before upper ones.
 */
#include "mapView.h"

#include <algorithm>
#include <cmath>

namespace art::mapView {
namespace {

const Colour granite(0xc9c0aa);
const Colour outline = ink.alpha(0.75);

/// The two sides that the viewer sees come last, and the sun stands to the left.
enum class Side { upperLeft, upperRight, right, left };
constexpr Side visibleSides[] = {Side::right, Side::left};

/// The place on a rectangle's side, `along` running from -1 to 1.
Point onSide(Side side, Point half, double along) {
    switch (side) {
        case Side::upperLeft:
            return {-half.x, half.y * along};
        case Side::upperRight:
            return {half.x * along, -half.y};
        case Side::right:
            return {half.x, half.y * along};
        case Side::left:
            break;
    }
    // Side::left breaks out of the switch to end here, so that every path returns a value.
    return {half.x * along, half.y};
}

// Left and upperRight run along u and the other two along v: a half of {30, 20} gives 30 for the
// left side and 20 for the right.
double halfLength(Side side, Point half) {
    return side == Side::left || side == Side::upperRight ? half.x : half.y;
}

Colour inLight(Side side, Colour colour) {
    return side == Side::left || side == Side::upperLeft ? colour : colour.darker(0.3);
}

/// An upright side of a block.
struct Face {
    Side side;
    // Held by reference, so the block must outlive the face.
    const Block& block;

    // Both arguments are shares: `along` runs from -1 to 1 over the side, and `up` from 0 at the
    // block's floor to 1 at its top.
    Point at(double along, double up) const {
        return project(block.centre + onSide(side, block.half, along), block.floor + block.height * up);
    }
    Path panel(double from, double to, double low, double high) const {
        return polygon({at(from, low), at(to, low), at(to, high), at(from, high)});
    }
};

void drawCourses(Canvas& c, const Face& face) {
    // A course is about 5 high, and a low wall still gets two: a height of 21 gives 4 courses.
    const int courses = std::max(2, static_cast<int>(face.block.height / 5));
    // A brick is 11 ground units long, converted to the -1 to 1 scale, so bricks keep their size
    // on walls of any length. A half length of 22 gives 0.5.
    const double brick = 11 / halfLength(face.side, face.block.half);
    Path joints;
    for (int course = 0; course < courses; ++course) {
        const double low = static_cast<double>(course) / courses;
        joints += polyline({face.at(-1, low), face.at(1, low)});
        // Odd courses start half a brick later than even ones, which staggers the upright joints.
        // With a brick of 0.5 they begin at -0.75 in even courses and at -0.5 in odd ones.
        for (double along = -1 + brick * (course % 2 + 1) / 2; along < 1; along += brick) {
            joints += polyline({face.at(along, low), face.at(along, low + 1.0 / courses)});
        }
    }
    c.draw(joints, stroke(ink.alpha(0.17), 0.6));
}

void drawStorey(Canvas& c, const Block& body, const House& house, bool hasDoor) {
    drawBlock(c, body);
    for (const Side side : visibleSides) {
        const Face face{side, body};
        const double length = halfLength(side, body.half);
        // The count is odd by construction, so a middle bay exists for the door. At grandeur 1 a
        // half length of 30 gives 5 bays and one of 20 gives 3.
        const int bays = static_cast<int>(length / (13 * house.grandeur)) * 2 + 1;
        const double bay = 2.0 / bays;
        // The door goes on the longer of the two visible sides, and on the left one when they are
        // equal.
        const bool isFront = (side == Side::left) == (body.half.x >= body.half.y);
        Path pillars;
        for (int index = 0; index < bays; ++index) {
            const double from = -1 + index * bay;
            if (hasDoor && isFront && index == bays / 2) {
                c.draw(face.panel(from + bay * 0.18, from + bay * 0.82, 0, 0.7), fill(Colour(0x3a1c0e)));
            } else {
                c.draw(face.panel(from + bay * 0.26, from + bay * 0.74, 0.26, 0.64),
                       inked(inLight(side, Colour(0xf2bc5c)), 0.7, timber));
            }
            pillars += polyline({face.at(from, 0), face.at(from, 1)});
        }
        // The loop sets a pillar at the start of each bay, so the last corner needs its own.
        pillars += polyline({face.at(1, 0), face.at(1, 1)});
        c.draw(pillars, stroke(inLight(side, house.pillars), 2.1 * house.grandeur));
        // The shade of the eaves comes last because it must darken the windows and pillars as well
        // as the wall.
        c.draw(face.panel(-1, 1, 0.6, 1), fill(black.alpha(0.3)));
    }
}

struct Roof {
    Point centre;
    Point eaves;
    Point top;
    double floor;
    double height;
    double lift;

    /// `up` runs from the eave to the top, along a sagging slope whose corners turn upwards.
    Point at(Side side, double along, double up) const {
        const Point ground = onSide(side, eaves * (1 - up) + top * up, along);
        // The lift is full at the corners of the eave and fades towards the middle and the top.
        // Halfway to a corner it is 0.5 to the fourth, about 0.06 of `lift`.
        const double corner = lift * std::pow(along, 4) * (1 - up) * (1 - up);
        // The factor makes the slope sag: halfway up it has reached 0.5 * 0.7 = 0.35 of the
        // height, yet it still ends at the full height.
        return project(centre + ground, floor + height * up * (0.4 + 0.6 * up) + corner);
    }
    std::vector<Point> rib(Side side, double along) const {
        std::vector<Point> points;
        for (int step = 0; step <= 5; ++step) points.push_back(at(side, along, step / 5.0));
        return points;
    }
    std::vector<Point> eave(Side side) const {
        std::vector<Point> points;
        for (int step = -6; step <= 6; ++step) points.push_back(at(side, step / 6.0, 0));
        return points;
    }
};

void drawSlope(Canvas& c, const Roof& roof, Side side, const House& house) {
    const Colour tiles = inLight(side, house.roof);
    std::vector<Point> edge = roof.eave(side);
    // The board under the eave shows on the near sides alone. It is drawn before the tiles, which
    // then cover its upper part.
    if (side == Side::left || side == Side::right) {
        const auto lowered = c.move({0, 1.4 * house.grandeur});
        c.draw(polyline(edge), stroke(house.pillars.darker(0.5), 2.6 * house.grandeur));
    }
    const auto rising = roof.rib(side, 1);
    const auto falling = roof.rib(side, -1);
    edge.insert(edge.end(), rising.begin(), rising.end());
    // The outline runs along the eave, up the rib at 1 and, reversed, down the rib at -1. Without
    // the reversal it would cross itself.
    edge.insert(edge.end(), falling.rbegin(), falling.rend());
    c.draw(polygon(edge), inked(c.down({tiles.darker(0.14), tiles.lighter(0.22)}), 0.9, outline));
    const int rows = std::max(3, static_cast<int>(halfLength(side, roof.eaves) / (3.8 * std::sqrt(house.grandeur))));
    Path ribs;
    // Leaves out the ribs at -1 and 1, which are the roof's corners. With 9 rows this makes 17
    // ribs.
    for (int row = 1 - rows; row < rows; ++row) ribs += polyline(roof.rib(side, static_cast<double>(row) / rows));
    c.draw(ribs, stroke(tiles.darker(0.55).alpha(0.42), 0.9));
}

void drawRoof(Canvas& c, const Roof& roof, const House& house, bool isTop) {
    for (const Side side : {Side::upperLeft, Side::upperRight, Side::right, Side::left}) {
        drawSlope(c, roof, side, house);
    }
    // These are the hips at the left, near and right corners. The fourth, at the far corner, lies
    // behind the roof.
    Path beams =
        polyline(roof.rib(Side::left, -1)) + polyline(roof.rib(Side::left, 1)) + polyline(roof.rib(Side::right, -1));
    // The far and near corners of the roof's top. On a top roof at least one half of `top` is
    // zero, so these are the two ends of the ridge, or one point if the house is square.
    const Point first = roof.at(Side::upperLeft, -1, 1);
    const Point last = roof.at(Side::left, 1, 1);
    const double size = house.grandeur;
    const bool hasSpire = isTop && roof.top.x + roof.top.y < 1;
    if (isTop && !hasSpire) {
        beams += polyline({first + Point{0, -4 * size}, first, last, last + Point{0, -4 * size}});
    }
    // The same lines are drawn twice, wide and dark and then narrower and light, which leaves a
    // dark rim on both edges.
    c.draw(beams, stroke(outline, 3 * size));
    c.draw(beams, stroke(house.roof.mix(gold, 0.3).lighter(0.4), 1.6 * size));
    if (hasSpire) {
        c.draw(taper({last, last - Point{0, 6 * size}, last - Point{0, 13 * size}}, {1.5 * size, 1.2 * size, 0}) +
                   oval(last - Point{0, 3 * size}, 2.6 * size, 2.2 * size),
               inked(gold.lighter(0.2), 0.6));
    }
}

}  // namespace

void drawBlock(Canvas& c, const Block& block) {
    for (const Side side : visibleSides) {
        const Face face{side, block};
        c.draw(face.panel(-1, 1, 0, 1), inked(inLight(side, block.colour), 0.7, outline));
        if (block.coursed) drawCourses(c, face);
    }
    c.draw(plot(block.centre, block.half, block.floor + block.height), inked(block.colour.lighter(0.25), 0.7, outline));
}

void drawRampart(Canvas& c, const Block& block) {
    // The masonry is switched on here whatever the caller's `coursed` says.
    drawBlock(c, {block.centre, block.half, block.floor, block.height, block.colour, true});
    const double merlon = std::clamp(block.height * 0.2, 3.0, 6.0);
    const Block parapet{block.centre, block.half, block.floor + block.height, merlon, block.colour};
    for (const Side side : {Side::upperLeft, Side::upperRight, Side::right, Side::left}) {
        const Face face{side, parapet};
        const int count = static_cast<int>(halfLength(side, block.half) / merlon);
        // A side holds `count` merlons and one gap fewer, all equally wide, so that it begins and
        // ends with a merlon. A half length of 20 with merlons of 4 gives 5 merlons and 4 gaps,
        // each 2/9 wide. The max keeps the divisor positive when count is 0.
        const double step = 2.0 / std::max(1, count * 2 - 1);
        Path merlons;
        // A single merlon would fill the whole side as a solid wall, so such a short side gets
        // none.
        for (int index = 0; index < count && count > 1; ++index) {
            merlons += face.panel(-1 + index * 2 * step, -1 + (index * 2 + 1) * step, 0, 1);
        }
        // On the two far sides the viewer sees the inner face, which looks the opposite way, so
        // the light differs from inLight's.
        const bool facesLeft = side == Side::left || side == Side::upperRight;
        c.draw(merlons, inked(facesLeft ? block.colour : block.colour.darker(0.3), 0.6, outline));
    }
}

void drawHouse(Canvas& c, Point centre, const House& house) {
    const double size = house.grandeur;
    const Point rim{5 * size, 5 * size};
    // A house raised above the ground casts no shadow on it.
    if (house.floor == 0) {
        const double cast = 4 + 3 * size * house.storeys;
        // Moving the centre and widening the half by the same `cast` keeps the upper left edge in
        // place and pushes the opposite one out by twice as much. One storey at grandeur 1 gives
        // 7, hence a reach of 14.
        c.draw(plot(centre + Point{cast, 0}, house.half + rim + Point{cast, 1}), fill(Colour(0x14202c).alpha(0.2)));
    }
    if (house.terrace > 0) {
        drawBlock(c, {centre, house.half + rim, house.floor, house.terrace, granite, house.terrace > 8});
    }
    Point half = house.half;
    double floor = house.floor + house.terrace;
    for (int level = 0; level < house.storeys; ++level) {
        const bool isTop = level == house.storeys - 1;
        const double wall = (level == 0 ? 21 : 16) * size;
        drawStorey(c, {centre, half, floor, wall, house.walls}, house, level == 0);
        const double narrow = std::min(half.x, half.y);
        // The last roof closes to a ridge by losing the narrower half on both axes: {30, 20}
        // leaves {10, 0}. A lower roof stops at the footprint of the storey above.
        const Point top = isTop ? half - Point{narrow, narrow} : half * house.taper;
        const double rise = isTop ? narrow * 0.85 + 7 * size : 5 * size + narrow * (1 - house.taper) * 0.6;
        drawRoof(c, {centre, half + rim * 1.2, top, floor + wall, rise, 5 * size}, house, isTop);
        // The next storey stands where this roof ends. With the default half, terrace and taper,
        // the second of two storeys starts at 4 + 21 + 7.88 = 32.88.
        floor += wall + rise;
        half = top;
    }
}

}  // namespace art::mapView
