/*
 * Shared motifs and the painters built from them. The motifs draw in small units of their own,
 * mostly about the origin, and know nothing of the box; the painters move, scale or mirror the
 * canvas first and then call them. Such a transform lasts as long as the variable that holds it,
 * so inside a loop each turn starts afresh. Corners and patterns both repeat a motif in this way.
 */
#include "ornaments.h"

#include "glyphs.h"
#include "text.h"

#include <cmath>

namespace art {

void luckyCloud(Canvas& c, const Style& style) {
    c.draw(
        "M-34 14C-52 14-52-10-35-9C-34-26-12-31-4-17C6-27 24-20 22-6C32-8 38 2 50 4C42 14 30 10 22 13"
        "C12 22-2 20-8 14C-16 21-28 20-34 14Z",
        style);
    // The inner scrolls are open curves and so are only stroked; filling them would cover parts of
    // the cloud.
    c.draw("M-35-9C-24-9-22 4-31 5C-36 5-37-1-33-2M-4-17C2-6-8 2-14-3C-18-7-13-12-10-9M22-6C20 4 8 6 7-1C7-5 12-6 13-3",
           stroke(style.stroke, style.width));
}

// A kind that is not listed draws nothing and raises no error. The metal piece has its own colours
// and ignores the one passed in.
void cornerPiece(Canvas& c, std::string_view kind, Colour colour) {
    if (kind == "fret") {
        c.draw("M11 34V11H34M16 31V16H31V23H23V20H27M16 24H20V31", stroke(colour, 1.5));
    } else if (kind == "cloud") {
        c.draw(
            "M11 34C9 24 10 11 11 11S24 9 34 11M15 15C24 12 31 16 28 21C26 24 21 22 23 19"
            "M15 15C12 24 16 31 21 28C24 26 22 21 19 23",
            stroke(colour, 1.6));
    } else if (kind == "metal") {
        c.draw("M1 1H33C33 8 28 11 23 9C25 16 19 18 16 16C18 19 16 25 9 23C11 28 8 33 1 33Z",
               inked(c.diagonal(material("gold")), 1.2));
        c.draw("M5 25V5H25", stroke(ink.alpha(0.45), 1));
        c.circle({10.5, 10.5}, 2.6, inked(vermilion, 0.8));
    }
}

void twinkle(Canvas& c, Point centre, double radius, Colour colour) {
    // A glint that has shrunk to almost nothing is left out.
    if (radius < 0.3) {
        return;
    }
    c.haze(centre, radius * 0.8, radius * 0.8, colour.alpha(0.7));
    c.draw(star(centre, 4, radius, radius * 0.15), fill(colour.mix(white, 0.8)));
}

// Moves the glyph's square so that its middle lies on the point, then draws the outline below the
// fill, which hides the inner part of the stroke.
void drawGlyph(Canvas& c, const std::string& name, Point centre, double size, const Paint& paint, Colour outline) {
    const Path& shape = glyphs::outline(name);
    const double scale = size / glyphs::side;
    const auto placed = c.move(centre - Point{size, size} * 0.5, scale);
    if (outline.visible()) {
        // The pen is in the glyph's own units, so 1.5 / scale comes out as a constant 1.5 when
        // drawn, while the 16 shrinks with the glyph. At a scale of 0.1 the pen is 31 units, or
        // 3.1 as drawn.
        c.draw(shape, inked(outline, 16 + 1.5 / scale, outline));
    }
    c.draw(shape, fill(paint));
}

namespace {

void paintCloud(Brush& b) {
    const auto fitted = b.fit(104, 56);
    luckyCloud(b, {b.surface("fill"), b.colour("edge"), 2});
}

void paintCorners(Brush& b) {
    const int corners = b.flag("single") ? 1 : 4;
    for (int corner = 0; corner < corners; ++corner) {
        const double right = corner % 2;
        // Integer division is intended: corners 0 to 3 are top left, top right, bottom left and
        // bottom right. Corner 2 moves to the bottom left and is stretched by 1 and -1, which
        // turns the piece inwards.
        const double bottom = corner / 2;
        const auto placed = b.move({right * b.w, bottom * b.h}, b.number("zoom"));
        const auto mirrored = b.stretch(1 - 2 * right, 1 - 2 * bottom);
        cornerPiece(b, b.word("kind"), b.colour("colour"));
    }
}

// Draws one cell about the origin in a space 100 wide with rows 50 apart. Lines that end at x =
// -50 and 50 meet those of the next cell, so a new kind has to end its lines there too.
void patternCell(Brush& b, const Style& line) {
    if (b.is("kind", "clouds")) {
        const auto placed = b.move({b.dice.around(10), b.dice.around(8)}, b.dice.between(0.45, 0.7));
        const auto mirrored = b.stretch(b.dice.pick({-1, 1}), 1);
        luckyCloud(b, stroke(line.stroke, line.width * 1.6));
    } else if (b.is("kind", "waves")) {
        b.draw("M-50 25A52 52 0 0 1 50 25M-37 25A39 39 0 0 1 37 25M-24 25A26 26 0 0 1 24 25M-11 25A12 12 0 0 1 11 25",
               line);
    } else if (b.is("kind", "lattice")) {
        b.draw("M-50 0L0-50L50 0M-14 0L0-14L14 0L0 14Z", line);
    } else if (b.is("kind", "bricks")) {
        b.draw("M-50 25H50M50 25V-25", line);
    } else if (b.is("kind", "fret")) {
        b.draw("M-50 20H30V-20H-30V6H10V-7H-12M30 20H50", line);
    } else {
        b.reject("kind");
    }
}

void paintPattern(Brush& b) {
    // The lower limit keeps both loops advancing and bounds the number of cells.
    const double step = std::max(4.0, b.number("step"));
    const auto clipped = b.clip(box(0, 0, b.w, b.h));
    for (int row = 0; row * step / 2 < b.h + step / 4; ++row) {
        // Odd rows start half a step to the right, as in brickwork, and the loop runs past the
        // edge so that no gap is left; the clip trims the excess.
        for (double x = row % 2 * step / 2; x < b.w + step / 2; x += step) {
            const auto placed = b.move({x, (row + 0.5) * step / 2}, step / 100);
            // The cell is scaled by step / 100, so a pen of 130 / step is always drawn 1.3 wide.
            // At a step of 120 that is 1.083 times 1.2.
            patternCell(b, stroke(b.colour("colour"), 130 / step));
        }
    }
}

void paintDivider(Brush& b) {
    const Colour colour = b.colour("colour");
    const double thick = b.number("thick");
    const auto fading = {colour.alpha(0), colour, colour, colour, colour.alpha(0)};
    // A box taller than it is wide gets an upright rule and never the ornament.
    if (b.h > b.w) {
        b.rect((b.w - thick) / 2, 0, thick, b.h, fill(b.down(fading)));
        return;
    }
    b.rect(0, (b.h - thick) / 2, b.w, thick, fill(b.across(fading)));
    if (b.h >= 8) {
        // The middle gem grows with the box up to 7: a height of 8 gives 4, and from 14 on it
        // stays at 7. Its neighbours are 0.55 as large.
        const double gem = std::min(b.h / 2, 7.0);
        for (double side : {-1, 0, 1}) {
            const double radius = side == 0 ? gem : gem * 0.55;
            b.draw(star(b.centre() + Point{side * gem * 2.2, 0}, 2, radius, radius * 1.2), fill(colour));
        }
    }
}

void paintInk(Brush& b) {
    const Colour colour = b.colour("colour");
    const auto roughened = b.filter(R"(<feTurbulence type="fractalNoise" baseFrequency=".03 .22" numOctaves="2"/>)"
                                    R"(<feDisplacementMap in="SourceGraphic" scale="7" xChannelSelector="R" )"
                                    R"(yChannelSelector="G"/>)",
                                    0.1);
    constexpr int bristles = 16;
    for (int bristle = 0; bristle < bristles; ++bristle) {
        // Sixteen bristles share the height less a margin of 4 at top and bottom. In a box 40 high
        // the first lies at 5 and the last at 35.
        const double share = (bristle + 0.5) / bristles;
        const double y = 4 + (b.h - 8) * share;
        const double ragged = std::min(b.w * 0.1, b.h / 3) * (1.05 - std::sqrt(swell(share)));
        const Point from{4 + ragged + b.dice.between(0, 8), y};
        const Point to{b.w - 4 - ragged - b.dice.between(0, 14), y};
        // This is a little more than the distance between bristles, so they run together in the
        // middle and separate only towards their ragged ends.
        const double half = b.h / bristles;
        // The stroke starts blunt, at 0.3 of the full width, and thins to nothing where the brush
        // leaves the paper.
        b.draw(taper({from, from + (to - from) * 0.08, (from + to) * 0.5, to + (from - to) * 0.12, to},
                     {half * 0.3, half, half, half, 0}),
               fill(colour));
    }
}

const Painter cloud{"cloud", "fill=cream edge=tan", "An auspicious scroll cloud.", paintCloud};
const Painter corners{"corners", "kind=metal colour=tan zoom=1 single=0", "Corner pieces: metal, fret or cloud.",
                      paintCorners};
const Painter pattern{"pattern", "kind=clouds colour=gold/0.1 step=120",
                      "An all-over pattern: clouds, waves, lattice, bricks or fret.", paintPattern};
const Painter divider{"divider", "colour=tan thick=2",
                      "A rule with fading ends, upright in a tall box; from 8 high it has a centre ornament.",
                      paintDivider};
const Painter inkStroke{"ink", "colour=ink", "A broad stroke of a dry brush.", paintInk};

}  // namespace
}  // namespace art
