/*
 * Paints the boxes and signs of an interface, from plates and buttons to full backings. One
 * function turns the shape, the radius and an inset into an outline, and fills, rims, masks and
 * stamps follow it at different insets. Larger pieces are put together by formatting commands for
 * b.paint, which name other painters such as plate or glyph. Layers go from back to front, and
 * grain, clips and moves last while the object that holds them lives, so the blocks limit their
 * reach.
 */
#include "ornaments.h"
#include "text.h"

#include <algorithm>

namespace art {

// Callers nest fill, rim and inner lines by passing different insets. Shape and radius are read
// from the brush, so a painter that calls this needs both among its options.
Path plateOutline(const Brush& b, double inset) {
    const double left = inset;
    const double top = inset;
    const double right = b.w - inset;
    const double bottom = b.h - inset;
    const double width = right - left;
    const double height = bottom - top;
    const Point mid = b.centre();
    // The corner shrinks by half the inset: radius 8 at inset 2.25 leaves 6.875. The inner max
    // keeps the upper bound from going below 0 when the inset eats up the box, since std::clamp
    // requires the bounds to be in order.
    const double r = std::clamp(b.number("radius") - inset / 2, 0.0, std::max(0.0, std::min(width, height) / 2));
    const std::string& shape = b.word("shape");
    if (shape == "rect" || shape == "pill") {
        return box(left, top, width, height, shape == "pill" ? height : r);
    }
    if (shape == "circle") {
        return oval(mid, width / 2, height / 2);
    }
    // One path serves both shapes, with corner as the command put before each corner's end point.
    // The outline runs clockwise and the arc has sweep flag 0, so a notch curves inwards. The
    // space that ends the arc text parts the flag from the next coordinate.
    if (shape == "cut" || shape == "notch") {
        const std::string corner = shape == "cut" ? "L" : pathOf("A{0} {0} 0 0 0 ", r);
        return pathOf("M{4} {1}H{5}{8}{2} {6}V{7}{8}{5} {3}H{4}{8}{0} {7}V{6}{8}{4} {1}Z", left, top, right, bottom,
                      left + r, right - r, top + r, bottom - r, corner);
    }
    if (shape == "tab") {
        return pathOf("M{0} {3}V{6}Q{0} {1} {4} {1}H{5}Q{2} {1} {2} {6}V{3}Z", left, top, right, bottom, left + r,
                      right - r, top + r);
    }
    if (shape == "hex") {
        // The two points together take at most half the width: 200 by 100 gives 35 each, 80 by 100
        // gives 20.
        const double tip = std::min(height * 0.35, width / 4);
        return polygon({{left, mid.y},
                        {left + tip, top},
                        {right - tip, top},
                        {right, mid.y},
                        {right - tip, bottom},
                        {left + tip, bottom}});
    }
    if (shape == "diamond") {
        return polygon({{left, mid.y}, {mid.x, top}, {right, mid.y}, {mid.x, bottom}});
    }
    if (shape == "shield") {
        return pathOf("M{0} {5}Q{7} {5} {4} {1}Q{8} {5} {2} {5}C{2} {6} {2} {6} {4} {3}C{0} {6} {0} {6} {0} {5}Z", left,
                      top, right, bottom, mid.x, top + height * 0.13, top + height * 0.72, left + width * 0.3,
                      right - width * 0.3);
    }
    if (shape == "pennant") {
        const double cut = bottom - std::min(width, height) * 0.28;
        return polygon({{left, top}, {right, top}, {right, cut}, {mid.x, bottom}, {left, cut}});
    }
    if (shape == "plaque") {
        const double lobe = std::min(height * 0.42, width / 4);
        return pathOf(
            "M{5} {1}H{6}Q{8} {1} {8} {9}Q{2} {9} {2} {4}Q{2} {10} {8} {10}Q{8} {3} {6} {3}H{5}"
            "Q{7} {3} {7} {10}Q{0} {10} {0} {4}Q{0} {9} {7} {9}Q{7} {1} {5} {1}Z",
            left, top, right, bottom, mid.y, left + lobe, right - lobe, left + lobe * 0.4, right - lobe * 0.4,
            top + height * 0.22, bottom - height * 0.22);
    }
    // No path follows for an unknown shape, so reject must not return.
    b.reject("shape");
}

namespace {

void drawRim(Brush& b, double border) {
    if (b.is("edge", "none") || border <= 0) {
        return;
    }
    const Path rim = plateOutline(b, 1 + border / 2);
    b.draw(rim, stroke(ink, border + 2));
    b.draw(rim, stroke(b.surface("edge"), border));
}

// The clip leaves only the inner half of the dark stroke, (border + 7) / 2 wide. It has to run
// before drawRim, which then covers the outer part of that shade.
void drawGloss(Brush& b, const Path& face) {
    const double gloss = b.number("gloss");
    if (gloss <= 0) {
        return;
    }
    const auto clipped = b.clip(face);
    b.rect(0, 0, b.w, b.h * 0.48, fill(b.down({white.alpha(gloss * 1.6), white.alpha(gloss * 0.3)})));
    b.draw(face, stroke(black.alpha(0.22), b.number("border") + 7));
}

void paintPlate(Brush& b) {
    const double border = b.is("edge", "none") ? 0 : b.number("border");
    // The fill ends on the middle line of the rim, so no gap opens between them; without a rim it
    // takes the whole box.
    const Path face = plateOutline(b, border > 0 ? 1 + border / 2 : 0);
    {
        // The block ends the grain here, so gloss, line and rim are drawn without it.
        const auto textured = b.grain(0.012, 0.3, b.number("grain"));
        b.draw(face, fill(b.surface("fill")));
    }
    drawGloss(b, face);
    if (b.colour("line").visible()) {
        // The rim's ink ends at border + 2 and this line starts at border + 4, so 2 units of the
        // face show between them.
        b.draw(plateOutline(b, border + 4.5), stroke(b.colour("line"), 1));
    }
    drawRim(b, border);
}

void paintPanel(Brush& b) {
    const Colour base = material(b.word("fill")).back();
    // The last colour of the material decides this for the whole panel: grain, shading, inner line
    // and corners all follow it.
    const bool pale = base.red + base.green + base.blue > 380;
    const double border = b.number("border");
    const Path face = plateOutline(b, 2);
    {
        const auto textured = pale ? b.grain(0.11, 0.16, 0.1) : b.grain(0.008, 0.25, 0.6);
        b.draw(face, fill(b.surface("fill")));
    }
    {
        const auto clipped = b.clip(face);
        // The strokes lie over one another, so the panel darkens towards its edge in steps. A
        // quarter of the shorter side caps them: on a panel 60 across, 21 and 30 both become 15
        // before the border is added.
        for (double reach : {8.0, 14.0, 21.0, 30.0}) {
            b.draw(face,
                   stroke(pale ? timber.alpha(0.055) : black.alpha(0.09), std::min(reach, b.shorter() / 4) + border));
        }
    }
    const Colour line = pale ? Colour(0xa9804c) : gold.alpha(0.55);
    b.draw(plateOutline(b, border + 4.5), stroke(line.alpha(0.6), 1));
    drawRim(b, border);
    b.paint(fmt::format("corners {} colour={} zoom={}", b.word("corners"), pale ? "#a9804c" : "gold/0.6",
                        std::min(1.0, b.shorter() / 110)));
}

void paintButton(Brush& b) {
    const bool pressed = b.flag("pressed");
    // The plate is made shorter than the box by this much, which leaves room to shift the shadow
    // down and the face up by half of it. A height of 32 gives 2; from 48 on it is 3.
    const double depth = std::min(3.0, b.h / 16);
    const auto plate = fmt::format("plate {} shape={} radius={} edge={} h={}", b.word("fill"), b.word("shape"),
                                   b.word("radius"), b.word("edge"), b.h - depth);
    // This command names edge twice, so the shadow relies on the later word winning over the one
    // inside plate.
    b.paint(fmt::format("{} fill=black/0.45 edge=none dy={}", plate, depth / 2));
    // Glyph and label are painted while this shift holds, so they move with the face when the
    // button is pressed.
    const auto shifted = b.move({0, pressed ? 0 : -depth / 2});
    b.paint(fmt::format("{} gloss={} line=amber/0.3 bright={}", plate, pressed ? 0.04 : 0.15, pressed ? 0.78 : 1));
    if (!b.is("glyph", "")) {
        b.paint(fmt::format("glyph {} size={} bright={}", b.word("glyph"), b.shorter() * 0.64, pressed ? 0.8 : 1));
    }
    if (!b.is("label", "")) {
        b.paint(fmt::format(R"(text "{}" fill=cream:#e9cf9c w=80% h={})", b.word("label"), std::min(34.0, b.h * 0.56)));
    }
}

void paintMedallion(Brush& b) {
    const auto fitted = b.fit(100, 100);
    const Colour face = b.colour("fill");
    b.circle({0, 1.5}, 48.5, fill(black.alpha(0.35)));
    b.circle({}, 47, inked(b.surface("edge"), 2));
    // 24 studs 15 degrees apart close the circle. Radius 43.6 puts them on the ring between the
    // inner disc of 40 and the rim of 47.
    for (int stud = 0; stud < 24; ++stud) {
        b.circle(polar(43.6, stud * 15), 1, fill(ink.alpha(0.45)));
    }
    b.circle({}, 40, inked(b.radial({face.lighter(0.45), face, face.darker(0.55)}, {0.5, 0.36}, 0.66), 1.6));
    b.draw("M-33-14A36 36 0 0 1 33-14Q0-26-33-14Z", fill(white.alpha(0.12)));
    if (!b.is("glyph", "")) {
        b.paint(fmt::format("glyph {} fill={}", b.word("glyph"), b.word("paint")), {}, {66, 66});
    }
}

void paintBand(Brush& b) {
    const auto fading = [&](Colour colour) {
        // The softness sets the number of stops: 0.2 gives 1 + 5 = 6, so each fade takes one of
        // five gaps. At least 3 remain, which is two ends and a solid middle.
        std::vector<Colour> stops(static_cast<std::size_t>(std::max(3.0, 1 + 1 / b.number("soft"))), colour);
        stops.back() = colour.alpha(0);
        stops.front() = colour.alpha(b.flag("left") ? 1 : 0);
        return fill(b.across(stops));
    };
    b.rect(0, 0, b.w, b.h, fading(b.colour("fill")));
    b.rect(0, 1, b.w, 1.5, fading(b.colour("edge")));
    b.rect(0, b.h - 2.5, b.w, 1.5, fading(b.colour("edge")));
}

void paintRibbon(Brush& b) {
    const Colour cloth = b.colour("fill");
    // A tail takes at most a fifth of the width, leaving three fifths or more for the face. For
    // 300 by 50 the tail is 45 and the drop 10.
    const double tail = std::min(b.h * 0.9, b.w / 5);
    const double drop = b.h * 0.2;
    for (double side : {-1, 1}) {
        // The origin has to be in the middle before the stretch, so that side -1 mirrors the tail
        // about the centre of the ribbon.
        const auto centred = b.move({b.w / 2, 0});
        const auto mirrored = b.stretch(side, 1);
        const double end = b.w / 2 - 1.5;
        b.draw(polygon({{end - tail * 1.4, drop},
                        {end, drop},
                        {end - tail * 0.35, (b.h + drop) / 2},
                        {end, b.h - 1.5},
                        {end - tail * 1.4, b.h - 1.5}}),
               inked(b.down({cloth.darker(0.2), cloth.darker(0.5)})));
        b.draw(polygon({{end - tail * 1.4, b.h - 1.5}, {end - tail * 1.4, drop}, {end - tail, b.h - drop}}),
               inked(cloth.darker(0.7), 1));
    }
    // Painted last, the face hides the inner ends of the tails, which run on beneath it by 0.4 of
    // a tail and 1.5 units.
    b.rect(tail, 1.5, b.w - 2 * tail, b.h - drop - 1.5, inked(b.surface("fill")), 2);
    for (double y : {5.0, b.h - drop - 3.5}) {
        b.line({tail + 2, y}, {b.w - tail - 2, y}, b.colour("edge"), 1.5);
    }
}

void paintScroll(Brush& b) {
    const bool hanging = b.flag("hanging");
    const double length = hanging ? b.h : b.w;
    const double breadth = hanging ? b.w : b.h;
    const double rod = std::clamp(length / 14, 8.0, 26.0);
    // The scroll is drawn lying down in both cases. For a hanging one, length and breadth are
    // swapped, and the quarter turn about the upper right corner sends its length downwards and
    // its breadth to the left, so the first rod ends up on top.
    const auto turned = b.move({hanging ? b.w : 0, 0}, 1, hanging ? 90 : 0);
    // The sheet is one rod shorter than the scroll, so each end lies under the middle of a rod.
    b.paint(fmt::format("plate {} edge={} border=4 radius=0 line=tan grain=0.1", b.word("fill"), b.word("edge")),
            {length / 2, breadth / 2}, {length - rod, breadth - rod * 1.3});
    const Colour silk = b.colour("edge");
    for (double x : {1.0, length - rod - 1}) {
        // The gold core spans nearly the whole breadth and the silk roller over it stops short,
        // which leaves gold knobs at both ends.
        b.rect(x + rod * 0.2, 1, rod * 0.6, breadth - 2, inked(b.across(material("gold"))), rod / 4);
        b.rect(x, rod * 0.45, rod, breadth - rod * 0.9,
               inked(b.across({silk.darker(0.3), silk.lighter(0.4), silk, silk.darker(0.55)})), 3);
    }
}

void paintBubble(Brush& b) {
    const double tail = std::min(12.0, b.shorter() / 5);
    const std::string& side = b.word("tail");
    // The body keeps 1.5 free all round for the outer half of the outline, and the length of the
    // tail on the side it points to.
    const Point low{1.5 + (side == "left" ? tail : 0), 1.5 + (side == "top" ? tail : 0)};
    const Point high{b.w - 1.5 - (side == "right" ? tail : 0), b.h - 1.5 - (side == "bottom" ? tail : 0)};
    const Path body = box(low.x, low.y, high.x - low.x, high.y - low.y, b.number("radius"));
    Path pointer;
    if (side == "left" || side == "right") {
        const double root = side == "left" ? low.x + 3 : high.x - 3;
        const double y = b.number("at", b.h);
        pointer = polygon({{root, y - tail * 0.8}, {side == "left" ? 1.5 : b.w - 1.5, y}, {root, y + tail * 0.8}});
    } else if (side != "none") {
        const double root = side == "top" ? low.y + 3 : high.y - 3;
        const double x = b.number("at", b.w);
        pointer = polygon({{x - tail, root}, {x, side == "top" ? 1.5 : b.h - 1.5}, {x + tail, root}});
    }
    // The outline of both parts goes first. The fills then cover its inner half and the lines that
    // cross the join, as the tail's root lies 3 inside the body.
    b.draw(body + pointer, stroke(b.colour("edge"), 3));
    const auto stops = material(b.word("fill"));
    // The tail takes the colour that the body's gradient has where they meet: the last stop below,
    // the first above, the middle one at the sides.
    b.draw(pointer, fill(side == "bottom" ? stops.back() : side == "top" ? stops.front() : stops[stops.size() / 2]));
    b.draw(body, fill(b.down(stops)));
}

void paintBar(Brush& b) {
    const Colour colour = b.colour("fill");
    const double radius = b.number("radius");
    b.rect(0, 0, b.w, b.h, fill(b.down({colour.lighter(0.35), colour, colour.darker(0.35), colour.darker(0.1)})),
           radius);
    b.rect(b.h * 0.25, b.h * 0.14, b.w - b.h * 0.5, b.h * 0.24, fill(white.alpha(0.33)), radius);
}

void paintBoard(Brush& b) {
    const double head = b.number("head");
    const Colour base = material(b.word("fill")).back();
    const bool pale = base.red + base.green + base.blue > 380;
    b.paint(fmt::format("rect {} grain={}", b.word("fill"), pale ? 0.08 : 0.5));
    b.paint(fmt::format("pattern clouds step=210 colour={}", pale ? "wood/0.06" : "gold/0.05"));
    b.paint(fmt::format("ridges {} y={} h=330 mist=none fade=bottom seed=board", pale ? "wood/0.08" : "black/0.16",
                        b.h - 165));
    b.paint(fmt::format("vignette {}", pale ? "wood/0.3" : "black/0.45"));
    // Both rails overhang the box, so 7 of their 10 units show on each side.
    for (double x : {-3.0, b.w - 7}) {
        b.rect(x, -2, 10, b.h + 4, inked(b.across({Colour(0x2a140a), Colour(0x7a3a1c), Colour(0x2a140a)}), 1));
    }
    b.rect(8.5, head, b.w - 17, b.h - head - 8.5, stroke(gold.alpha(0.7), 1.2));
    b.rect(0, b.h - 7, b.w, 8, inked(b.down(material("brown")), 1));
    // Centre and size together span head - 2 to h - 6, the area between the header and the bottom
    // rail.
    b.paint("corners metal", {b.w / 2, (b.h + head) / 2 - 4}, {b.w - 12, b.h - head - 4});
    // With head=0 both the title bar and the shadow beneath it are left out.
    if (head > 0) {
        b.rect(0, head, b.w, 16, fill(b.down({black.alpha(0.5), black.alpha(0)})));
        b.paint("header", {b.w / 2, head / 2}, {b.w, head});
    }
}

void paintHeader(Brush& b) {
    b.paint("rect #4a2412:#2a130a grain=0.5");
    b.paint("pattern waves step=44 colour=gold/0.13");
    const double plaque = std::min(b.w * 0.62, 400.0);
    // side serves as the minus sign in front of dx and as the test for the flip, so the left cloud
    // is mirrored and the right one is not.
    for (const char* side : {"-", ""}) {
        b.paint(fmt::format("cloud gold edge=brown size=70x38 dx={}{} dy=-1 flip={}", side, plaque / 2 + 12,
                            *side ? "x" : ""));
    }
    b.rect(-2, b.h - 5, b.w + 4, 4, inked(b.down(material("gold")), 1));
    // The plaque covers the inner ends of the clouds: each is 70 wide with its middle 12 outside
    // the plaque, so 35 - 12 = 23 units lie behind it.
    b.paint(fmt::format("plate {} shape=plaque gloss=0.07 w={} h={} dy=-3 shadow=2", b.word("fill"), plaque, b.h - 8));
}

void paintRect(Brush& b) {
    const auto textured = b.grain(b.number("fibre"), b.number("fibre") * 12, b.number("grain"));
    const auto stops = b.flag("flat") ? std::vector{b.colour("fill")} : material(b.word("fill"));
    b.rect(0, 0, b.w, b.h, fill(b.flag("across") ? b.across(stops) : b.down(stops)), b.number("radius"));
}

void paintVignette(Brush& b) {
    const Colour edge = b.colour("colour");
    const Colour clear = edge.alpha(0);
    // Three equal clear stops keep the middle free of shade. 0.72 is just over 0.707, the distance
    // from the centre of a unit square to its corner.
    b.rect(0, 0, b.w, b.h, fill(b.radial({clear, clear, clear, edge.alpha(0.35), edge}, {0.5, 0.5}, 0.72)));
}

void paintMask(Brush& b) {
    const double feather = b.number("feather");
    b.rect(0, 0, b.w, b.h, fill(black));
    // The blur begins after the black ground, which therefore stays solid up to the edges. The
    // white shape is drawn in by the full feather, 2.5 times the blur, to give the soft edge room:
    // feather 10 blurs by 4.
    const auto softened = b.blur(feather / 2.5);
    b.draw(plateOutline(b, b.number("border") + feather), fill(white));
}

void paintSeal(Brush& b) {
    const Colour colour = b.colour("colour");
    // The matrix turns the red of the noise into opacity, 3.9 - 5 * red: up to 0.58 the stamp
    // stays whole, at 0.7 it has 0.4 left, from 0.78 it is gone. It must be set up first to wear
    // the rings and the text alike.
    const auto worn = b.filter(R"(<feTurbulence type="fractalNoise" baseFrequency=".3" numOctaves="2"/>)"
                               R"(<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -5 0 0 0 3.9"/>)"
                               R"(<feComposite in="SourceGraphic" operator="in"/>)",
                               0.1);
    const double border = std::max(2.0, b.shorter() / 16);
    b.draw(plateOutline(b, border), {b.colour("fill"), colour, border});
    b.draw(plateOutline(b, border * 2.1), stroke(colour, border / 3));
    // A circle offers less room: 0.7 is just under 0.707, the side of the largest square inside a
    // circle of width 1.
    const Point room = Point{b.w, b.h} * (b.is("shape", "circle") ? 0.7 : 0.76);
    b.paint(fmt::format(R"(text "{0}" fill={1}:{1} edge=none)", b.word("text"), b.word("colour")), b.centre(), room);
}

// The second string holds the options with their defaults. Shape and radius recur in panel, mask
// and seal, because these call plateOutline too, and in button, which hands them on to plate.
const Painter plate{"plate", "fill=lacquer shape=rect radius=8 edge=gold border=2.5 gloss=0 line=none grain=0",
                    "A rimmed plate: rect, pill, circle, cut, notch, tab, hex, diamond, shield, pennant or plaque.",
                    paintPlate};
const Painter panel{"panel", "fill=paper corners=fret edge=gold border=3 shape=rect radius=6",
                    "A framed paper or lacquer box, fit for nine slices with corners of 35 (fret, cloud, metal, none).",
                    paintPanel};
const Painter button{"button", "fill=red pressed=0 label= glyph= shape=rect radius=12 edge=gold",
                     "A glossy button, in any shape of plate.", paintButton};
const Painter medallion{"medallion", "glyph= fill=crimson paint=gold edge=gold", "A studded round badge with a glyph.",
                        paintMedallion};
const Painter band{"band", "fill=ink/0.85 edge=gold soft=0.2 left=0",
                   "A strip whose ends fade (left=1: only its right end).", paintBand};
const Painter ribbon{"ribbon", "fill=red edge=gold", "A banner with folded tails; its face is the upper four fifths.",
                     paintRibbon};
const Painter scroll{"scroll", "fill=paper edge=crimson hanging=0", "An open scroll between two rods.", paintScroll};
const Painter bubble{"bubble", "fill=paper tail=bottom at=50% edge=brown radius=10",
                     "A speech bubble; tail: left, right, top, bottom or none.", paintBubble};
const Painter bar{"bar", "fill=lime radius=99", "The glossy fill of a progress bar.", paintBar};
const Painter board{"board", "fill=lacquer head=58", "A full-screen backing with a title bar `head` high.", paintBoard};
const Painter header{"header", "fill=crimson", "A title bar with an empty plaque.", paintHeader};
const Painter rect{"rect", "fill=lacquer radius=0 across=0 flat=0 grain=0 fibre=0.02",
                   "A plain fill, shaded from the top, or across, or flat.", paintRect};
const Painter vignette{"vignette", "colour=black/0.5", "Darkens the edges.", paintVignette};
const Painter mask{"mask", "shape=rect radius=0 feather=0 border=3",
                   "A mask: white (shown) in any shape of plate, on black (hidden).", paintMask};
const Painter seal{"seal", "text= colour=red fill=none shape=rect radius=8", "A worn stamp.", paintSeal};

}  // namespace
}  // namespace art
