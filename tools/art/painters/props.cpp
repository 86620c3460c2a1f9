/*
 * Outdoor works and small objects, each drawn in the units of a fixed design that stand or fit
 * places in the box; only the field and the fence measure the box directly. In the fixed designs y
 * is negative upwards, and the standing ones have their ground near 0. Parts are painted from back
 * to front, and later ones often hide the raw ends of earlier ones, so the order matters. Several
 * call other painters by name for rocks, roofs, smoke or lettering.
 */
#include "ornaments.h"

#include <algorithm>

/// What stands between the halls: works of wood, stone and bronze.
namespace art {
namespace {

// The ink line is 2 wider than the timber laid over it, which leaves an outline of 1 on each side.
// Where beams cross, the later one lies on top.
void drawBeam(Canvas& c, Point from, Point to, double width) {
    c.line(from, to, ink, width + 2);
    c.line(from, to, timber.lighter(0.2), width);
}

void paintField(Brush& b) {
    const Colour crop = b.colour("crop");
    // Maps the square field, 0 to 1 each way, onto a diamond: (0,0) is the top corner at 0.1 of
    // the height, (1,0) the right, (1,1) the bottom at 0.94 and (0,1) the left. The space above
    // the top corner leaves room for the crop.
    const auto at = [&](double along, double across) {
        return Point{b.w * (0.5 + 0.47 * (along - across)), b.h * (0.1 + 0.42 * (along + across))};
    };
    const Path plot = polygon({at(0, 0), at(1, 0), at(1, 1), at(0, 1)});
    b.draw(plot, stroke(timber.darker(0.3), 6));
    b.draw(plot, {b.down({Colour(0x8a6238), Colour(0x6a4626)}), Colour(0xb89a62), 3.5});
    constexpr int rows = 7;
    const double tall = b.h / 8;
    // Rows run from the back to the front, and plants within a row likewise, so nearer blades
    // cover farther ones.
    for (int row = 0; row < rows; ++row) {
        const double across = (row + 0.5) / rows;
        b.line(at(0.04, across), at(0.96, across), timber.darker(0.35), b.h / 30);
        // Fifteen plants to a row, from 0.08 to 0.92, which keeps them off the border.
        for (double along = 0.08; along < 0.96; along += 0.06) {
            const Point root = at(along, across);
            // The upright blade comes last, so the lighter one stands before its two darker
            // neighbours. Adding along to the time makes the wind travel down the row.
            for (double lean : {-0.35, 0.35, 0.0}) {
                const Point tip = root + Point{lean + 0.1 * wave(b.t + along), -b.dice.between(0.8, 1.1)} * tall;
                b.draw(taper({root, (root + tip) * 0.5, tip}, {0.4, tall / 9, 0.4}),
                       fill(crop.darker(lean == 0 ? 0 : 0.25)));
            }
        }
    }
}

// The rocks come first, as the dark mouth is painted onto them and the props then frame it. The
// crossbeam follows the posts and covers their tops.
void paintMine(Brush& b) {
    const auto standing = b.stand(160, 120);
    b.paint("rocks " + b.word("stone"), {0, -62}, {160, 116});
    b.draw("M-26-12V-44Q-6-60 14-44V-12Z", fill(b.down({black, ink.lighter(0.6)})));
    drawBeam(b, {-26, -12}, {-24, -48}, 5);
    drawBeam(b, {14, -12}, {12, -48}, 5);
    drawBeam(b, {-32, -48}, {20, -48}, 6);
    // The rails spread towards the viewer, which makes the track seem to come out of the pit.
    b.draw("M-12-16L-22-2M0-16L8-2M-16-12H4M-21-6H8", stroke(timber.darker(0.3), 2));
    // Centred at -38 and 20 high, the lantern has its top level with the crossbeam at -48.
    b.paint("lantern", {24, -38}, {14, 20});
    b.paint("crystals " + b.word("ore"), {46, -22}, {44, 44});
}

void paintWatchtower(Brush& b) {
    const auto standing = b.stand(100, 180);
    b.haze({4, -8}, 46, 8, black.alpha(0.5));
    // One set of numbers serves both sides, mirrored by the sign. The braces run from one leg to
    // the other, so the two passes together form the crosses.
    for (double side : {-1, 1}) {
        drawBeam(b, {side * 29, -12}, {side * -23, -56}, 2.5);
        drawBeam(b, {side * 24, -56}, {side * -19, -100}, 2.5);
        drawBeam(b, {side * 30, -8}, {side * 19, -100}, 5.5);
        drawBeam(b, {side * 23, -104}, {side * 23, -138}, 3.5);
    }
    drawBeam(b, {-27, -56}, {27, -56}, 3.5);
    b.rect(-29, -119, 58, 20, inked(b.lit(timber.lighter(0.3))));
    b.draw("M-19-119v20M-9-119v20M1-119v20M11-119v20M20-119v20", stroke(ink.alpha(0.4), 1));
    // The roof spans -179 to -129 and the posts end at -138, so it has to come last to hide their
    // tops.
    b.paint("roof ridge=0.3 " + b.word("roof"), {0, -154}, {92, 50});
}

void paintFence(Brush& b) {
    // A stake is a sixth of the height but at least 4 wide, so the loop advances even in a very
    // low box. A box 100 by 60 gets nine stakes, from 1 to 91.
    const double stake = std::max(4.0, b.h / 6);
    for (double x = 1; x < b.w - stake; x += stake) {
        const double top = b.h * b.dice.between(0.03, 0.16);
        b.draw(
            polygon(
                {{x, b.h - 1}, {x, top + stake}, {x + stake / 2, top}, {x + stake, top + stake}, {x + stake, b.h - 1}}),
            inked(b.across({timber.lighter(0.45), timber}), 1));
    }
    // The rail is nailed across the front, so it follows all the stakes.
    drawBeam(b, {2, b.h * 0.62}, {b.w - 3, b.h * 0.62}, stake / 3);
}

void paintBridge(Brush& b) {
    const auto standing = b.stand(204, 84);
    const Colour stone = b.colour("stone");
    b.draw("M-100-4Q-60-14-42-36Q0-70 42-36Q60-14 100-4H36A36 34 0 0 0-36-4Z",
           inked(b.down({stone.lighter(0.25), stone.darker(0.25)})));
    b.draw("M42-4A42 39 0 0 0-42-4", stroke(stone.darker(0.4), 1.2));
    Path rail = "M-88-20Q-60-27-42-49Q0-83 42-49Q60-27 88-20";
    // Only the right half is listed; each post is mirrored to the left. The entry at 42 gives
    // posts from -36 up to -54 at both 42 and -42.
    for (Point post : std::vector<Point>{{88, -7}, {64, -17}, {42, -36}, {15, -51}}) {
        rail += pathOf("M{}v-18M{}v-18", post, Point{-post.x, post.y});
    }
    // Handrail and posts form one path, drawn whole in ink and then whole in colour. Drawn one by
    // one, their outlines would cut across the joints.
    b.draw(rail, stroke(ink, 5));
    b.draw(rail, stroke(b.colour("rail"), 3));
}

void paintJunk(Brush& b) {
    const auto standing = b.stand(160, 150);
    // The whole boat turns about a point low in the hull, so the mastheads swing much farther than
    // the keel.
    const auto rocking = b.turn({0, -16}, 2 * wave(b.t));
    const Colour sail = b.colour("sail");
    // Here x is the mast's place and y its scale, not a height. The smaller one, about 77 high,
    // comes first and so stands behind the full one of 116.
    for (Point mast : std::vector<Point>{{40, 0.66}, {-4, 1}}) {
        const auto stepped = b.move({mast.x, -30}, mast.y);
        drawBeam(b, {}, {0, -116}, 3);
        b.draw("M12-98L-26-114Q-54-64-46-14H16Z", inked(b.across({sail.darker(0.25), sail.lighter(0.2)})));
        b.draw("M13-82L-37-90M14-64L-44-66M15-47L-47-46M16-30L-47-29", stroke(timber, 1.6));
    }
    // The hull follows the masts and hides their feet, which stand at -30 inside it.
    b.draw("M-74-50L-44-46L-40-32Q20-26 76-44Q62-8 40-6H-46Q-68-16-74-50Z",
           inked(b.down({timber.lighter(0.4), timber.darker(0.35)})));
    b.draw("M-64-28Q0-12 67-28", stroke(vermilion, 4));
}

void paintCenser(Brush& b) {
    const auto standing = b.stand(100, 120);
    const Style metal = inked(b.diagonal(material(b.word("metal"))));
    b.haze({2, -6}, 44, 6, black.alpha(0.5));
    // Smoke or flame reaches down to -56, below the top of the rim at -62. It is painted first so
    // that the bronze hides its lower end and it seems to rise from inside.
    b.paint(b.flag("fire") ? "flame count=3" : "smoke white/0.8", {0, -88}, {70, 64});
    b.draw("M-30-30L-35-4H-26L-16-24ZM30-30L35-4H26L16-24ZM-6-24L-4-6H4L6-24Z", metal);
    b.draw("M-34-56L-44-76H-30L-26-60ZM34-56L44-76H30L26-60Z", metal);
    // The bowl covers the upper ends of the legs and the lower ends of the handles, and the rim
    // then covers the bowl's top edge.
    b.draw("M-34-56C-48-10 48-10 34-56Z", metal);
    b.rect(-39, -62, 78, 8, metal, 3);
    b.paint("pattern fret step=18 colour=ink/0.5", {0, -44}, {62, 9});
}

void paintStele(Brush& b) {
    const auto standing = b.stand(90, 140);
    const Colour stone = b.colour("stone");
    b.haze({3, -7}, 44, 7, black.alpha(0.5));
    b.draw("M-25-22V-114Q-25-137 0-137T25-114V-22Z", inked(b.lit(stone)));
    b.rect(-18, -114, 36, 86, inked(stone.darker(0.55), 1), 2);
    // The two steps of the base overlap the slab's foot at -22, so the stone looks set into them.
    b.rect(-31, -26, 62, 10, inked(b.lit(stone)), 2);
    b.rect(-38, -17, 76, 12, inked(b.lit(stone.darker(0.12))), 2);
    // The lettering's box, 34 by 80, is centred in the sunken panel of 36 by 86. Characters are
    // stacked one to a line, and the edge is switched off so that they look cut rather than
    // outlined.
    b.paint(fmt::format("text {} upright=1 edge=none", b.word("text")), {0, -71}, {34, 80});
}

void paintDrum(Brush& b) {
    const auto fitted = b.fit(100, 100);
    const Colour body = b.colour("colour");
    b.haze({2, 38}, 46, 9, black.alpha(0.5));
    b.draw("M-37-20Q-52 4-35 30Q0 48 35 30Q52 4 37-20Z",
           inked(b.across({body, body.lighter(0.35), body, body.darker(0.5)}), 1.8));
    b.ellipse({0, -21}, 37, 15, inked(b.radial({cream, Colour(0xd8b878)}), 1.8));
    // Nine studs from 15 to 165 degrees, even about the middle at 90, cover only the front half of
    // the rim. Each angle sets one stud near the skin and one near the foot, on flatter ellipses
    // that follow the drum's roundness.
    for (double angle = 15; angle < 180; angle += 18.75) {
        const Point rim = polar(1, angle);
        b.circle({rim.x * 39, rim.y * 14 - 14}, 2, inked(gold, 0.6));
        b.circle({rim.x * 36, rim.y * 10 + 23}, 2, inked(gold, 0.6));
    }
    b.circle({0, 16}, 7, stroke(gold, 2.5));
}

void paintMallet(Brush& b) {
    const auto fitted = b.fit(100, 100);
    // The mallet is drawn upright with its head at the top; the turn then brings the head to the
    // upper right.
    const auto tilted = b.turn({}, 40);
    b.rect(-4.5, -42, 9, 92, inked(b.across({timber.lighter(0.6), timber}), 2), 4);
    b.rect(-5.5, 24, 11, 20, inked(b.lit(vermilion), 1.6), 2);
    b.rect(-25, -38, 50, 26, inked(b.down(material("silver")), 2), 4);
    // The gold bands overlap both ends of the silver head, so they follow it.
    b.draw(box(-28, -40, 9, 30, 3) + box(19, -40, 9, 30, 3), inked(b.down(material("gold")), 1.8));
}

void paintHourglass(Brush& b) {
    const auto fitted = b.fit(100, 100);
    const Colour sand = b.colour("sand");
    const Style gilt = inked(b.down(material("gold")), 1.6);
    b.draw("M-22-36C-24-10-4-8-4 0S-24 10-22 36H22C24 10 4 8 4 0S24-10 22-36Z",
           inked(Colour(0xd8f0f8).alpha(0.7), 1.6));
    // One path holds the upper heap, the falling thread and the lower heap. The thread is 2.4 wide
    // and passes through a neck of 8.
    b.draw("M-17-20Q0-16 17-20Q12-10 1.2-3V20Q14 24 20 35H-20Q-14 24-1.2 20V-3Q-12-10-17-20Z", fill(b.lit(sand)));
    b.draw("M-16-31Q-16-22-12-18", stroke(white, 2.4));
    // The posts reach 2 beyond the inner sides of the plates, which are drawn last and cover their
    // ends.
    b.draw(box(-31, -38, 5, 76) + box(26, -38, 5, 76), inked(b.lit(vermilion), 1.4));
    b.draw(box(-36, -46, 72, 10, 4) + box(-36, 36, 72, 10, 4), gilt);
}

void paintScrap(Brush& b) {
    const auto fitted = b.fit(100, 100);
    const auto tilted = b.turn({}, -8);
    b.draw("M-34-40H26L20-29L33-20L24-8L36 4L27 14L31 28L14 30L6 42L-8 33L-20 41L-34 34Z",
           inked(b.lit(Colour(0xecdcb4)), 1.8, timber.darker(0.4)));
    // The binding covers the straight left side; the right and lower sides stay ragged, as if
    // torn.
    b.rect(-34, -40, 9, 74, fill(b.colour("binding")));
    b.draw("M-17-32V26M16-32V22", stroke(vermilion.alpha(0.5), 1));
    b.text(b.word("mark"), {1, -4}, 38, fill(ink));
}

// The options that the functions above read by name are set here with their defaults, so the two
// must change together. The fence and the mallet read none.
const Painter field{"field", "crop=#e8c048", "A diamond of ploughed rows.", paintField};
const Painter mine{"mine", "ore=iron stone=stone", "A pit mouth in the rocks, with its ore.", paintMine};
const Painter watchtower{"watchtower", "roof=slate", "A timber lookout.", paintWatchtower};
const Painter fence{"fence", "", "A palisade.", paintFence};
const Painter bridge{"bridge", "stone=stone rail=red", "A moon bridge.", paintBridge};
const Painter junk{"junk", "sail=paper", "A rocking sailing boat.", paintJunk};
const Painter censer{"censer", "metal=bronze fire=0", "A tripod that smokes or burns.", paintCenser};
const Painter stele{"stele", "text=江湖 stone=stone", "An inscribed stone.", paintStele};
const Painter drum{"drum", "colour=red", "A war drum.", paintDrum};
const Painter mallet{"mallet", "", "A builder's hammer, its head at the upper right.", paintMallet};
const Painter hourglass{"hourglass", "sand=amber", "An hourglass.", paintHourglass};
const Painter scrap{"scrap", "mark=残 binding=navy", "A torn page.", paintScrap};

}  // namespace
}  // namespace art
