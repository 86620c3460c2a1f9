/*
 * Paints buildings by laying flat drawings onto the planes of a block seen from above a corner.
 * Wall work goes through eachWall, which sets up the left wall and then the right one and hands
 * the callback that wall's half-length; local y is negative upwards from the foot. Paving goes
 * through onGround, and whole parts are shifted with on. Nothing here sorts by depth: later paint
 * covers earlier paint, so the order of calls runs from back to front and from the ground up. hall
 * stacks storeys and roofs in that order, and hallOnBase sets the result on stonework.
 */
#include "iso.h"

#include <algorithm>
#include <cmath>

namespace art::iso {
namespace {

// The right wall faces the sun and loses little of its colour; the left one is pulled well towards
// the shade.
Colour facing(Colour colour, Side side) {
    return side == Side::right ? colour.darker(0.08) : colour.mix(shade, 0.38);
}

// Local x runs to the right on the picture for both walls. On the right wall that is against the
// ground's y axis, on the left wall along its x axis.
Scope onWall(Canvas& c, Side side, double reach) {
    return side == Side::right ? c.plane(at(reach, 0), {slant, -0.5}) : c.plane(at(0, reach), {slant, 0.5});
}

void window(Canvas& c, double x, double y, double width, double height, Colour frame) {
    c.rect(x, y, width, height, {c.down({Colour(0xb9722e), Colour(0xffdc92)}), frame.darker(0.35), 1.2});
    Path bars;
    for (double across = 3; across < width - 1; across += 3) bars += pathOf("M{} {}v{}", x + across, y, height);
    for (double down = 4; down < height - 1; down += 4) bars += pathOf("M{} {}h{}", x, y + down, width);
    c.draw(bars, stroke(frame.darker(0.35).alpha(0.85), 0.7));
}

void doorway(Canvas& c, double half, double height, Colour leaves) {
    c.rect(-half, -height, 2 * half, height, fill(c.down({Colour(0x1c0f08), Colour(0x7a3f16)})));
    c.haze({0, -height * 0.25}, half * 0.8, height * 0.3, Colour(0xffc060).alpha(0.7));
    // The leaves stand folded back, 0.4 of `half` wide at either side, so the glow shows through
    // the middle.
    for (double x : {-half, half * 0.6})
        c.rect(x, -height, half * 0.4, height, inked(leaves.darker(0.15), 0.6, outline));
}

void facade(Canvas& c, const Hall& hall, double half, double height, bool hasDoor) {
    // The count is always odd, so that there is a middle bay for the door. A half of 60 gives 2.8,
    // cut to 2, hence 5 bays of 24; a half of 36 gives 3 bays of 24.
    const int bays = static_cast<int>(half / 24 + 0.3) * 2 + 1;
    const double bay = 2 * half / bays;
    if (!hall.open) {
        c.rect(-half, -height, 2 * half, height, fill(hall.plaster));
        c.rect(-half, -7, 2 * half, 7, fill(masonry.darker(0.15)));
    }
    for (int index = 0; index < bays && !hall.open; ++index) {
        if (hasDoor && index == bays / 2) {
            doorway(c, std::min(bay / 2, 14.0), height * 0.66, hall.pillars);
        } else {
            // The sill comes out 9 above the foot whatever the height, clear of the plinth, which
            // is 7 high.
            window(c, -half + (index + 0.2) * bay, -height * 0.62, bay * 0.6, height * 0.62 - 9, hall.pillars);
        }
    }
    // One pillar more than there are bays, so both corners get one. They come after the walls to
    // cover the seams, and the beam then covers their tops.
    for (int pillar = 0; pillar <= bays; ++pillar) {
        c.rect(-half + pillar * bay - 2.2, -height, 4.4, height,
               {c.across({hall.pillars.darker(0.3), hall.pillars.lighter(0.25)}), outline.alpha(0.7), 0.6});
    }
    const double beam = height * 0.3;
    c.rect(-half - 2, -height, 2 * half + 4, beam, inked(hall.thatched ? timber : Colour(0x1f6a6a), 0.6, outline));
    for (double x = -half + 1; x < half - 3 && !hall.thatched; x += 7)
        c.rect(x, -height + beam - 4, 4, 2.4, fill(gold));
}

void storey(Canvas& c, const Hall& hall, double a, double b, double height, bool isGround) {
    // The far corner lies on neither visible wall, so facade never gives it a pillar. Without
    // walls it can be seen, and it goes first because the rest stands in front of it.
    if (hall.open) post(c, at(-a, -b), height, 4.4, hall.pillars.darker(0.3));
    eachWall(c, a, b, [&](Side side, double half) {
        facade(c, hall, half, height, isGround && side == hall.door);
        if (hall.open) return;
        // The shadow of the eaves fades downwards to nothing on the right wall, but to 0.3 on the
        // left, which stays dim to its foot.
        const double gloom = side == Side::left ? 0.3 : 0;
        c.rect(
            -half - 2, -height, 2 * half + 4, height,
            fill(c.down({shade.alpha(0.6), shade.alpha(0.2 + gloom * 0.7), shade.alpha(gloom), shade.alpha(gloom)})));
    });
}

void signboard(Canvas& c, const Hall& hall, double reach, double height) {
    const auto hung = onWall(c, hall.door, reach);
    // The board widens with the bytes of the text: 10 of them give a half of 26, a board 52 wide.
    const double half = 4 + 2.2 * static_cast<double>(hall.sign.size());
    c.rect(-half, -height - 9, 2 * half, 17, {Colour(0x18284a), gold.lighter(0.2), 1.5}, 1.5);
    c.text(hall.sign, {0, -height - 0.5}, 13, fill(Colour(0xffe49a)));
}

}  // namespace

Scope on(Canvas& c, double x, double y, double z) {
    return c.move(at(x, y, z));
}

Scope onGround(Canvas& c) {
    // In this plane a plain rectangle in ground units comes out as a slanted tile.
    return c.plane({}, {view.across, view.down}, {-view.across, view.down});
}

void eachWall(Canvas& c, double a, double b, const std::function<void(Side side, double half)>& draw) {
    for (const Side side : {Side::left, Side::right}) {
        // The wall at distance `a` is the one that runs along y, so its half-length is `b`, and
        // the other way round.
        const auto upright = onWall(c, side, side == Side::right ? a : b);
        draw(side, side == Side::right ? b : a);
    }
}

void groundShadow(Canvas& c, double a, double b, double height) {
    // Three overlapping shadows fall to the left, away from the sun. The ground by the foot lies
    // under all three and the tip under just the longest, which softens the end.
    for (double length : {0.5, 0.8, 1.0}) {
        const Point cast{-height * 0.5 * length, height * 0.1 * length};
        c.draw(polygon({at(a, b), at(a, b) + cast, at(-a, b) + cast, at(-a, -b) + cast, at(-a, -b), at(a, -b)}),
               {shade.alpha(0.1), shade.alpha(0.04), 5});
    }
}

void block(Canvas& c, double a, double b, double height, Colour colour) {
    const Colour edge = colour.darker(0.65).alpha(0.8);
    eachWall(c, a, b, [&](Side side, double half) {
        const Colour wall = facing(colour, side);
        c.rect(-half, -height, 2 * half, height, {c.down({wall, wall.darker(0.14)}), edge, 0.7});
    });
    c.draw(diamond(a, b, height), {colour.lighter(0.18), edge, 0.7});
}

void stonework(Canvas& c, double a, double b, double height, Colour stone, Colour paving) {
    // Seeded from the measurements, so a block of the same size gets the same stones again.
    Dice dice(static_cast<std::uint64_t>(a * 131 + b * 17 + height));
    block(c, a, b, height, stone);
    eachWall(c, a, b, [&](Side side, double half) {
        // At least one course, or a low wall would divide by zero. A height of 20 gives 3 courses
        // of about 6.7, a height of 9 a single one.
        const int courses = std::max(1, static_cast<int>(height / 6.5));
        const double thick = height / courses;
        for (int course = 0; course < courses; ++course) {
            for (double x = -half; x < half;) {
                // The last stone is cut to end at the corner, which also ends the loop.
                const double length = std::min(dice.between(9, 18), half - x);
                const Colour face = facing(stone, side).darker(dice.between(0, 0.17) + 0.14 * course / courses);
                c.rect(x, -height + course * thick, length, thick, {face, stone.darker(0.6).alpha(0.45), 0.6});
                x += length;
            }
        }
        c.rect(-half, -height, 2 * half, 2.5, fill(facing(paving.lighter(0.2), side)));
    });
    // Lift first, then lay flat: the slabs are placed in ground units on top of the block.
    const auto raised = on(c, 0, 0, height);
    const auto flat = onGround(c);
    const int columns = std::max(1, static_cast<int>(a / 7));
    const int rows = std::max(1, static_cast<int>(b / 7));
    // The whole-number division picks the row and the remainder the column. With 6 columns, slab 7
    // is the second in the second row.
    for (int slab = 0; slab < columns * rows; ++slab) {
        c.rect(-a + slab % columns * 2 * a / columns, -b + slab / columns * 2 * b / rows, 2 * a / columns, 2 * b / rows,
               {paving.mix(stone.darker(0.2), dice.between(0, 0.3)), paving.darker(0.4).alpha(0.35), 0.6});
    }
    c.rect(-a + 1.5, -b + 1.5, 2 * a - 3, 2 * b - 3, stroke(paving.lighter(0.35), 3));
}

// Stands on the current origin, so the caller has to move that to the top of the wall first.
void battlements(Canvas& c, double a, double b, Colour stone) {
    const auto merlon = [&](double x, double y, double halfX, double halfY) {
        const auto placed = on(c, x, y);
        block(c, halfX, halfY, 7, stone);
    };
    // The far edges come first, so that the near merlons cover them. Merlons 9 long every 14 leave
    // gaps of 5.
    for (double edge : {-1, 1}) {
        for (double x = -a + 5; x <= a - 4; x += 14) merlon(x, edge * (b - 1.5), 4.5, 1.5);
        for (double y = -b + 5; y <= b - 4; y += 14) merlon(edge * (a - 1.5), y, 1.5, 4.5);
    }
}

void stairs(Canvas& c, Side side, double reach, double half, double height) {
    const int steps = std::max(2, static_cast<int>(height / 3.2));
    constexpr double tread = 4;
    const bool isRight = side == Side::right;
    for (int step = 0; step < steps; ++step) {
        // Steps go outwards from the wall and get lower, each in front of the last. A height of 9
        // gives 2 steps, 7.2 and 3.6 high, the upper one still below the top of the block.
        const double out = reach + (step + 0.5) * tread;
        const auto placed = isRight ? on(c, out, 0) : on(c, 0, out);
        block(c, isRight ? tread / 2 : half, isRight ? half : tread / 2, height * (steps - step) / (steps + 0.5),
              marble.darker(0.08));
    }
}

void balustrade(Canvas& c, double a, double b, Colour colour, Side open, double gap) {
    eachWall(c, a, b, [&](Side side, double half) {
        // The gap counts from the middle both ways, so 15 leaves an opening of 30. Without one the
        // two halves of the rails meet.
        const double from = side == open ? gap : 0;
        const int posts = std::max(1, static_cast<int>((half - from) / 11));
        Path rails;
        for (double way : {-1, 1}) {
            rails += pathOf("M{0} -7H{1}M{0} -3H{1}", way * from, way * half);
            for (int index = 0; index <= posts; ++index) {
                rails += pathOf("M{} 0v-10", way * (from + (half - from) * index / posts));
            }
        }
        // The same path twice: the wide dark stroke shows as a thin outline beside the narrow
        // light one.
        c.draw(rails, stroke(colour.darker(0.65).alpha(0.8), 2.9));
        c.draw(rails, stroke(side == Side::left ? colour.mix(shade, 0.12) : colour.lighter(0.2), 1.8));
    });
}

// `foot` is a point of the picture, so a place on the ground has to go through at() first.
void post(Canvas& c, Point foot, double height, double width, Colour colour) {
    c.rect(foot.x - width / 2, foot.y - height, width, height,
           {c.across({colour.darker(0.35), colour.lighter(0.2)}), outline.alpha(0.7), 0.6}, 1);
}

void lantern(Canvas& c, Point hook, Colour paper) {
    const Point centre = hook + Point{0, 10};
    c.haze(centre, 13, 13, Colour(0xffb347).alpha(0.45));
    c.line(hook, hook + Point{0, 21}, gold.darker(0.3), 1);
    c.ellipse(centre, 5, 5.5, {c.radial({Colour(0xffd27a), paper, paper.darker(0.25)}), paper.darker(0.6), 0.5});
    c.draw(pathOf("M{}h4m0 11h-4", centre + Point{-2, -5.5}), stroke(gold, 1.4));
}

// Each storey is painted whole, from walls to roof, before the next one rises behind its skirt.
// (storeys - 1) * setback has to stay below both `a` and `b`, or the top storey has no width left.
void hall(Canvas& c, const Hall& hall) {
    double floor = 0;
    for (int level = 0; level < hall.storeys; ++level) {
        const double a = hall.a - level * hall.setback;
        const double b = hall.b - level * hall.setback;
        const double height = level == 0 ? hall.wall : hall.upperWall;
        const bool isTop = level == hall.storeys - 1;
        const double skirt = hall.eaves + hall.setback;
        const auto raised = on(c, 0, 0, floor);
        storey(c, hall, a, b, height, level == 0);
        if (level > 0 && height > 30) balustrade(c, a + 3, b + 3, hall.pillars.lighter(0.1));
        const double hook = hall.eaves * 0.6;
        if (hall.lanterns) {
            // The fourth corner is hidden behind the hall. Lanterns come before the roof, so that
            // the eaves hang over them.
            for (const Point corner : {Point{-1, 1}, Point{1, 1}, Point{1, -1}}) {
                lantern(c, at(corner.x * (a + hook), corner.y * (b + hook), height));
            }
        }
        {
            // A lower roof reaches in by the eaves plus the setback, which brings it exactly to
            // the wall of the storey above. This shift has to end before the sign, whose height
            // counts from the storey's floor.
            const auto eaves = on(c, 0, 0, height);
            roof(c, {a + hall.eaves, b + hall.eaves, isTop ? (std::min(a, b) + hall.eaves) * 0.92 : skirt * 0.55,
                     hall.tiles, isTop ? 0 : skirt, isTop && hall.gabled, hall.thatched});
        }
        if (isTop && !hall.sign.empty())
            signboard(c, hall, (hall.door == Side::right ? a : b) + hall.eaves, height - 5);
        // The next floor starts where the skirt ends: with the defaults 46 + 26 * 0.55 = 60.3 up.
        floor += height + skirt * 0.55;
    }
}

void hallOnBase(Canvas& c, const Hall& building, double baseHeight) {
    const double a = building.a + 9;
    const double b = building.b + 9;
    groundShadow(c, a, b, building.wall + 16);
    stonework(c, a, b, baseHeight, masonry, marble);
    // The stairs are 30 wide and a doorway at most 28, so they always span it.
    stairs(c, building.door, building.door == Side::right ? a : b, 15, baseHeight);
    const auto raised = on(c, 0, 0, baseHeight);
    // Dims the paving, with a lighter rim of 2 left round it, before the hall covers the middle.
    c.draw(diamond(a - 2, b - 2), fill(shade.alpha(0.16)));
    hall(c, building);
}

void prop(Brush& b, std::string_view layer, Point foot, Point size) {
    b.paint(layer, foot - Point{0, size.y * 0.44}, size);
}

}  // namespace art::iso
