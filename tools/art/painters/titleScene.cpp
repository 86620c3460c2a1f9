// The title screen: a moonlit lake among karst peaks, watched by a swordsman on a cliff.
#include <cmath>

#include "tools/art/painter.h"

namespace art {
namespace {

constexpr double sceneWidth = 640;
constexpr double sceneHeight = 1136;
// The waterline. Sky and peaks are built down to it and the water begins at it, so moving it
// shifts those, while the boat, the island and the cliff have coordinates of their own.
constexpr double shoreY = 770;
constexpr Point moonCentre{410, 500};
constexpr Colour duskMist(0xf0b48c);
constexpr Colour silhouette(0x0b1220);

// The summit is given as a y coordinate, so a smaller top means a higher peak.
struct Peak {
    double x;
    double top;
    double halfWidth;
};

void drawSky(Brush& b) {
    const auto sky = b.down(
        {Colour(0x0a1330), Colour(0x152652), Colour(0x35396b), Colour(0x7d5479), Colour(0xd9866f), Colour(0xfbcf94)});
    b.rect(0, 0, sceneWidth, shoreY, fill(sky));
    // These rolls come from the same b.dice that the later functions go on using, so adding or
    // removing one here also changes what they scatter.
    for (int i = 0; i < 110; ++i) {
        const Point at{b.dice.between(0, sceneWidth), b.dice.between(0, 360)};
        // Stars fade towards the horizon: 0.85 at the top edge and about 0.01 at 360. The range of
        // y must end before 365, where the alpha would drop below zero.
        b.circle(at, b.dice.between(0.4, 1.3), fill(cream.alpha(0.85 - at.y / 430)));
    }
    // The glow comes before the disc so that it shows only around it.
    b.haze(moonCentre, 330, 330, Colour(0xffd9a0).alpha(0.55));
    b.circle(moonCentre, 128,
             fill(b.radial({Colour(0xfffbe8), Colour(0xfff0c4), Colour(0xfbd79a)}, {0.42, 0.4}, 0.65)));
    // The farthest blotch lies 92 from the centre with a radius of 34, so it reaches 126 and stays
    // within the moon's 128.
    for (int i = 0; i < 12; ++i) {
        const double radius = b.dice.between(14, 34);
        const Point at = moonCentre + polar(b.dice.between(10, 92), b.dice.between(0, 360));
        b.haze(at, radius, radius, Colour(0xdca86e).alpha(0.22));
    }
    for (int i = 0; i < 22; ++i) {
        const Point at{b.dice.between(0, sceneWidth), b.dice.between(370, 620)};
        b.haze(at, b.dice.between(90, 190), b.dice.between(5, 13), Colour(0xffc9a6).alpha(0.42));
    }
}

// Builds one mountain from left to right as 31 points on a bell curve. The path is left open, and
// the caller closes it along the foot.
std::vector<Point> peakOutline(Brush& b, const Peak& peak, double foot) {
    constexpr int steps = 30;
    const double lean = b.dice.around(0.22);
    std::vector<Point> outline;
    for (int i = 0; i <= steps; ++i) {
        // Runs from -1 at the left foot through 0 at point 15 to 1 at the right foot. The bell is
        // 1 in the middle and has sunk to about 0.02 at the ends.
        const double across = 2.0 * i / steps - 1;
        const double rise =
            std::exp(-std::pow(std::abs(across) * 1.9, 2.1)) * (1 + 0.05 * wave(across * 2.6 + lean * 9));
        // The two feet get no jitter, so the closing line stays near the foot.
        const double jitter = i == 0 || i == steps ? 0 : b.dice.around(4.5);
        // The lean moves a point sideways in proportion to its rise, so the summit tips while the
        // feet hold still. A lean of 0.2 on a half width of 100 shifts the top by about 8.
        outline.push_back({peak.x + peak.halfWidth * (across + lean * rise * 0.4) + jitter * 0.4,
                           foot - (foot - peak.top) * rise + jitter});
    }
    return outline;
}

/// One rank of peaks, whose feet dissolve in the mist.
void drawRank(Brush& b, std::initializer_list<Peak> peaks, Colour rock, double mistShare) {
    for (const auto& peak : peaks) {
        // The feet reach 12 below the shore, where the lake, painted later, covers them.
        const auto outline = peakOutline(b, peak, shoreY + 12);
        const Path shape = curve(outline) + "Z";
        b.draw(shape, fill(b.down({rock, rock.mix(duskMist, mistShare * 0.3), rock.mix(duskMist, mistShare)})));
        // The clip lives for one turn of the loop and keeps the rock strokes from spilling on to
        // the sky or a neighbouring peak.
        const auto inside = b.clip(shape);
        // A peak left of the moon, such as one at 60, is lit on its right flank, and one at 590 on
        // its left.
        const double towardMoon = peak.x < moonCentre.x ? 1 : -1;
        // Leaves out seven points at either end, where the slope is low, so 17 strokes start from
        // points 7 to 23. Adding on the left side avoids an unsigned subtraction.
        for (std::size_t i = 7; i + 7 < outline.size(); ++i) {
            const Point start = outline[i] + Point{0, b.dice.between(4, 40)};
            const double side = start.x < peak.x ? -1 : 1;
            const double length = b.dice.between(40, 120);
            const Point end = start + Point{side * length * 0.16, length};
            const Colour stroke = side == towardMoon ? duskMist.alpha(0.17) : silhouette.alpha(0.15);
            b.draw(taper({start, (start + end) * 0.5 + Point{b.dice.around(5), 0}, end}, {0.3, 3.2, 0.2}),
                   fill(stroke));
        }
    }
    // This mist is laid after the rank's peaks, so it veils them but lies behind the next rank.
    for (int i = 0; i < 7; ++i) {
        b.haze({b.dice.between(0, sceneWidth), shoreY - b.dice.between(0, 90)}, b.dice.between(120, 220),
               b.dice.between(12, 26), Colour(0xffdcc0).alpha(mistShare * 0.6));
    }
}

// The ranks go from far to near, with darker rock and less mist as they approach: 0.9, 0.7, then
// 0.5. The nearest has peaks only at the sides, which leaves the moon in view.
void drawMountains(Brush& b) {
    drawRank(b, {{60, 500, 110}, {215, 545, 100}, {330, 625, 90}, {470, 640, 100}, {590, 520, 110}}, Colour(0x7e628c),
             0.9);
    drawRank(b, {{150, 585, 95}, {275, 668, 80}, {530, 600, 85}, {400, 712, 80}}, Colour(0x4d4872), 0.7);
    drawRank(b, {{20, 470, 135}, {650, 545, 115}}, Colour(0x283052), 0.5);
}

void drawLake(Brush& b) {
    const Path water = box(0, shoreY, sceneWidth, sceneHeight - shoreY);
    b.draw(water, fill(b.down({Colour(0xe9b08c), Colour(0x6f5679), Colour(0x27345c), Colour(0x131f3d), silhouette})));
    // The hazes below are tall enough to rise past the shore, and the clip stops them from
    // staining the mountains.
    const auto inside = b.clip(water);
    for (const double x : {20.0, 150.0, 540.0, 650.0}) b.haze({x, shoreY + 10}, 85, 120, Colour(0x283052).alpha(0.55));
    b.haze({moonCentre.x, shoreY + 30}, 110, 210, Colour(0xffdca0).alpha(0.4));
    for (int i = 0; i < 130; ++i) {
        // The power crowds the glints near the shore. A roll of 0.5 gives about 0.31, so that
        // glint lies near y 845 with an alpha of 0.48; farther down they grow wider and fainter.
        const double depth = std::pow(b.dice.between(0, 1), 1.7);
        const Point at{moonCentre.x + b.dice.around(38 + 70 * depth), shoreY + 4 + 230 * depth};
        b.ellipse(at, b.dice.between(5, 14 + 24 * depth), 0.6 + depth, fill(Colour(0xfff0c4).alpha(0.7 * (1 - depth))));
    }
    for (int i = 0; i < 70; ++i) {
        const Point at{b.dice.between(0, sceneWidth), shoreY + b.dice.between(6, 300)};
        b.ellipse(at, b.dice.between(14, 50), 0.7, fill(duskMist.alpha(0.12)));
    }
}

// Drawn in the boat's own coordinates at a scale of 0.9. Called with 376, 816, it puts the lantern
// at about x 406, almost under the moon.
void drawBoat(Brush& b, Point at) {
    const auto place = b.move(at, 0.9);
    b.haze({0, 12}, 52, 7, silhouette.alpha(0.5));
    b.draw("M-46 -9Q-20 2 8 0Q30 -1 44 -10Q34 9 4 9Q-30 9 -46 -9Z", fill(silhouette));
    b.draw("M-14 1Q-14 -18 2 -18H12Q24 -17 24 0Z", fill(silhouette));
    b.draw("M-31 -2L-29 -21H-23L-21 0ZM-36 -21L-26 -28L-16 -21Z", fill(silhouette));
    b.line({-16, -38}, {-46, 14}, silhouette, 1.2);
    b.haze({33, -16}, 20, 20, Colour(0xffa63c).alpha(0.9));
    b.ellipse({33, -16}, 2.6, 3.4, fill(Colour(0xfff0b0)));
}

void drawPagodaIsland(Brush& b) {
    // The hall goes down before the island, so the ground overlaps its foot.
    b.paint("hall roof=navy storeys=5 spire=1 taper=0.88 tint=#1c2142/0.62", {556, 672}, {92, 190});
    const Path island = "M462 800Q486 780 504 774Q512 760 540 761L600 758Q626 742 640 744V812Q540 814 462 800Z";
    b.draw(island, fill(b.down({Colour(0x1d2542), Colour(0x141b33)})));
    b.haze({570, 818}, 110, 16, Colour(0x141b33).alpha(0.7));
    // One lit window for each of the hall's five storeys, at y 738, 709, 680, 651 and 622. The
    // count and the spacing of 29 have to change along with the hall.
    for (int storey = 0; storey < 5; ++storey) {
        b.haze({556, 738.0 - storey * 29}, 20, 11, Colour(0xffb850).alpha(0.6));
    }
}

// The origin is between the feet and the body extends into negative y. The scarf is drawn first so
// that the robe covers where it begins.
void drawSwordsman(Brush& b, Point feet) {
    const auto place = b.move(feet, 1.08);
    const auto rimLight = b.glow(1.6, Colour(0xffd9a0).alpha(0.8));
    const Style dark = fill(silhouette);
    b.draw(taper({{-2, -108}, {-22, -109}, {-40, -100}, {-66, -105}}, {2.4, 2.8, 2, 0.3}), fill(Colour(0xb5321f)));
    b.draw("M-4 -111Q-20 -104 -30 -88Q-44 -72 -68 -66Q-56 -62 -48 -63Q-60 -50 -78 -45Q-54 -36 -34 -44L-12 -62Z", dark);
    b.draw(
        "M-8 -110H7Q16 -106 17 -94L20 -70L12 -64Q18 -36 16 -16L11 -14L12 -4L19 0H3L2 -14H-7L-9 -4L-4 0H-18L-17 -16"
        "Q-30 -14 -42 -22Q-20 -40 -13 -66L-16 -98Q-15 -107 -8 -110Z",
        dark);
    b.draw(taper({{-3, -122}, {-16, -117}, {-27, -119}, {-42, -112}}, {3.5, 3.4, 2, 0.3}), dark);
    b.ellipse({1, -118}, 7, 9, dark);
    b.draw("M-27 -119Q-10 -126 0 -138Q13 -128 30 -124Q2 -116 -27 -119Z", dark);
    b.line({36, -84}, {-36, -26}, silhouette, 3);
    b.line({20, -78}, {28, -69}, silhouette, 2.4);
    b.draw(taper({{36, -84}, {35, -75}, {29, -63}}, {0.5, 1.2, 1.8}), fill(Colour(0xb5321f)));
}

void drawCliff(Brush& b) {
    const Path cliff =
        "M0 716Q40 722 84 738L150 746L226 748L252 756L236 772L204 782L190 806L152 826L140 868L104 902"
        "L92 968L52 1020L36 1136H0Z";
    b.draw(cliff, fill(b.down({Colour(0x151d33), silhouette, silhouette})));
    // Retraces the cliff's upper edge from 84 to 252, so these points must follow the path above.
    b.draw(polyline({{84, 738}, {150, 746}, {226, 748}, {252, 756}}), stroke(duskMist.alpha(0.45), 1.4));
    {
        // The inner block ends the clip here; otherwise the grass drawn next would be cut off at
        // the cliff's edge.
        const auto inside = b.clip(cliff);
        for (int i = 0; i < 26; ++i) {
            const Point start{b.dice.between(20, 230), b.dice.between(752, 930)};
            b.draw(taper({start, start + Point{-12, 14}, start + Point{-20, 44}}, {0.2, 1.6, 0.2}),
                   fill(Colour(0x55608a).alpha(0.25)));
        }
    }
    for (int i = 0; i < 46; ++i) {
        const double x = b.dice.between(0, 140);
        // Follows the slope of the cliff top: at x 84 the root lies at 737.5, against an edge at
        // 738.
        const Point root{x, 719 + x * 0.22};
        const double height = b.dice.between(8, 24);
        b.draw(taper({root, root + Point{-2, -height / 2}, root + Point{-b.dice.between(4, 12), -height}},
                     {1.2, 0.8, 0.1}),
               fill(Colour(0x151d33)));
    }
    // The edge is at about 747.5 below x 206, so the feet rest on it.
    drawSwordsman(b, {206, 749});
}

void drawBlossom(Brush& b, Point at, double radius) {
    const Colour petal = Colour(0xe0526c).mix(Colour(0xffd3d6), b.dice.between(0, 0.9));
    // Five petals repeat every 72 degrees, so a wider range of turns would add nothing new.
    const double turn = b.dice.between(0, 72);
    for (int i = 0; i < 5; ++i) {
        b.circle(at + polar(radius * 0.58, turn + 72 * i), radius * 0.48, inked(petal, 0.4, Colour(0x8e2440)));
    }
    b.circle(at, radius * 0.24, fill(Colour(0xffe49a)));
}

void drawPlumBranch(Brush& b) {
    const std::vector<std::vector<Point>> boughs = {
        {{-14, 40}, {50, 66}, {104, 58}, {170, 84}, {250, 70}},
        {{40, 62}, {62, 110}, {54, 156}, {76, 206}},
        {{104, 58}, {138, 28}, {196, 20}},
        {{-8, 130}, {18, 190}, {14, 250}, {34, 300}},
    };
    double thickness = 10;
    for (const auto& bough : boughs) {
        b.draw(taper(bough, {thickness, thickness * 0.6, 0.8}), inked(Colour(0x24161a), 0.8, Colour(0x6b4a48)));
        // Only the first bough gets the thickness of 10; the side shoots after it share 4.5.
        thickness = 4.5;
    }
    // A second pass over the boughs, so that no branch is painted across a blossom. The 12
    // segments with five blossoms on each make 60.
    for (const auto& bough : boughs) {
        for (std::size_t i = 1; i < bough.size(); ++i) {
            for (int n = 0; n < 5; ++n) {
                const Point along = bough[i - 1] + (bough[i] - bough[i - 1]) * b.dice.between(0, 1);
                drawBlossom(b, along + Point{b.dice.around(9), b.dice.around(14)}, b.dice.between(4, 10));
            }
        }
    }
    for (int i = 0; i < 20; ++i) {
        const auto place = b.move({b.dice.between(30, 620), b.dice.between(120, 900)}, 1, b.dice.between(0, 180));
        b.ellipse({}, b.dice.between(2.5, 5), 2, fill(Colour(0xffb9c2).alpha(0.75)));
    }
}

// Five birds rise to the right from 362, 525 to about 470, 457, shrinking from full size to 0.6 as
// they go.
void drawGeese(Brush& b) {
    for (int i = 0; i < 5; ++i) {
        const auto place = b.move({362.0 + 27 * i, 525.0 - 17 * i + b.dice.around(9)}, 1 - 0.1 * i, b.dice.around(16));
        b.draw("M-17 -7Q-6 -9 0 0Q7 -11 19 -10Q8 -5 2 4L-1 4Q-6 -4 -17 -7Z", fill(Colour(0x3a2f4a)));
    }
}

// Paints strictly from back to front, so the order of the calls decides what hides what. The two
// axes stretch separately: a picture 320 by 1136 halves the widths only, which squeezes the moon
// into an oval.
void paintTitleScene(Brush& b) {
    const auto scale = b.stretch(b.w / sceneWidth, b.h / sceneHeight);
    drawSky(b);
    drawGeese(b);
    drawMountains(b);
    drawLake(b);
    drawPagodaIsland(b);
    drawBoat(b, {376, 816});
    drawCliff(b);
    drawPlumBranch(b);
}
const Painter titleScene{"titlescene", "", "The title screen's lake at dusk, for a picture of the screen's shape.",
                         paintTitleScene};

}  // namespace
}  // namespace art
