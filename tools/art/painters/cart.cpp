/*
 * Draws a cart and a horse as two separate puppets that share one heading, so that either can lie
 * in front of the other. The parts are first added to the puppets and reach the canvas only when
 * draw() is called. Both ground shadows go down before that, and the horse's projected place then
 * decides which puppet is drawn last.
 */
#include "beasts.h"

#include <cmath>

/// A laden cart and the horse that draws it, seen at any heading.
namespace art {
namespace {

// The hub's height serves as the radius, so the wheel just touches the ground. Every second one of
// the 16 rim points gets a spoke, which makes 8 spokes 45 degrees apart.
void addWheel(Brush& b, Puppet& puppet, Spot hub, double turned) {
    std::vector<Spot> rim;
    Path spokes;
    for (int point = 0; point < 16; ++point) {
        const Point offset = polar(hub.up, point * 22.5 - turned);
        rim.push_back(hub + Spot{offset.x, offset.y, 0});
        spokes += point % 2 == 0 ? polyline({puppet.project(hub), puppet.project(rim.back())}) : "";
    }
    std::vector<Point> tyre;
    for (Spot spot : rim) {
        tyre.push_back(puppet.project(spot));
    }
    // The decal is drawn later, when this function's locals are gone, so the paths are captured by
    // value. The brush belongs to the caller and may be held by reference.
    puppet.decal(hub, 0, [&b, spokes, outline = blob(tyre)](Point centre) {
        b.draw(spokes + outline, stroke(ink, 6));
        b.draw(spokes, stroke(timber.lighter(0.4), 3));
        b.draw(outline, stroke(timber.lighter(0.2), 4));
        b.circle(centre, 5, inked(gold));
    });
}

void paintCart(Brush& b) {
    const double heading = b.number("heading");
    // Seen end on, the cart needs more height: 190 units at heading 0, 260 at 90.
    const double scale = std::min(b.w / 300, b.h / (190 + 70 * std::abs(polar(1, heading).y)));
    const auto standing = b.move({b.w / 2, b.h - (24 + 50 * std::abs(polar(1, heading).y)) * scale}, scale);
    // Keeps outlines at least 0.7 wide after scaling: at scale 0.35 the pen is 2 units.
    const double pen = std::max(1.2, 0.7 / scale);
    Puppet wagon(b, heading, pen, 0.36);
    Puppet horse(b, heading, pen, 0.36);
    const bool running = b.is("act", "run");
    const double jolt = running ? 1.5 * wave(2 * b.t) : 0;
    const Colour load = b.colour("load");
    wagon.crate({-126, 36, -28}, {-20, 48, 28}, timber.lighter(0.2));
    wagon.crate({-120, 48 + jolt, -24}, {-74, 84 + jolt, 24}, load);
    wagon.crate({-70, 48 + jolt, -24}, {-26, 80 + jolt, 24}, load);
    wagon.crate({-98, 84 + jolt, -18}, {-54, 110 + jolt, 18}, load.lighter(0.15));
    wagon.decal({-76, 99 + jolt, 18}, 6, [&](Point place) { b.circle(place, 5, inked(gold)); });
    for (double side : {-1, 1}) {
        // One unit of time turns the wheel by 45 degrees, the gap between two spokes, so it looks
        // the same again and the motion loops without a jump.
        addWheel(b, wagon, {-74, 30, side * 35}, running ? 45 * b.t : 0);
        wagon.limb({{-22, 44, side * 24}, {40, 58, side * 22}}, {2.4}, timber);
    }
    if (b.colour("flag").visible()) {
        wagon.limb({{-30, 50, -26}, {-30, 156, -26}}, {1.6}, timber);
        wagon.facet(
            {{-30, 156, -26}, {-60, 150 + 4 * wave(b.t), -26}, {-88, 134 - 5 * wave(b.t), -26}, {-30, 114, -26}},
            b.colour("flag"));
        wagon.decal({-46, 136, -26}, 12, [&](Point place) { b.text("镖", place, 22, fill(cream)); });
    }
    addBeast(b, horse, "horse");
    const Point horsePlace = wagon.project({62, 0, 0});
    b.haze(horsePlace, 64, 18, black.alpha(0.4));
    b.haze(wagon.project({-74, 0, 0}), 72, 24, black.alpha(0.4));
    // A place lower on the canvas is nearer to the viewer, so what stands there must be drawn
    // last.
    const bool horseInFront = horsePlace.y > 0;
    if (horseInFront) {
        wagon.draw();
    }
    {
        const auto harnessed = b.move(horsePlace);
        horse.draw();
    }
    if (!horseInFront) {
        wagon.draw();
    }
}

// `coat` and `accent` are not read here but by addBeast, through the same brush.
const Painter cart{"cart", "load=tan flag=none heading=0 act=run coat= accent= rider=none",
                   "A laden cart and its horse.", paintCart};

}  // namespace
}  // namespace art
