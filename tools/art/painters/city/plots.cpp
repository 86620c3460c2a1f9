// What stands on the resource plots of the home map, and the thickets that cover an area until it opens.
#include <algorithm>

#include "iso.h"
#include "scenery.h"

namespace art {
namespace {

using namespace iso;
using scenery::Nursery;
using scenery::Tree;

constexpr Colour soil(0xa98552);
constexpr Colour straw(0xd2ac58);

// Places a thatched hall by its middle on the ground. The door goes in the longer wall: 34 by 22
// in the lumber yard puts it on the left, 22 by 30 on the farm on the right.
void hut(Brush& b, double x, double y, double a, double depth, bool isOpen = false) {
    const auto placed = on(b, x, y);
    groundShadow(b, a, depth, 40);
    hall(b, {.a = a,
             .b = depth,
             .tiles = straw,
             .wall = 38,
             .eaves = 10,
             .door = a > depth ? Side::left : Side::right,
             .pillars = timber,
             .thatched = true,
             .open = isOpen,
             .lanterns = false});
}

// Each layer has one log fewer than the layer below, so four layers make 4 + 3 + 2 + 1 = 10 logs.
// Lower layers are painted first, and each log is a dark line, a narrower one for the bark, a
// highlight and a cut end on top.
void logPile(Brush& b, double x, double y, int layers) {
    for (int layer = 0; layer < layers; ++layer) {
        for (int log = 0; log < layers - layer; ++log) {
            // Shifts each layer by half a log, 6, so that logs rest in the gaps below. Dividing by
            // a whole 2 would put layer 1 straight above layer 0.
            const double across = y + (log + layer / 2.0) * 12;
            const Point end = at(x + 22, across, 6 + layer * 10);
            b.line(at(x - 22, across, 6 + layer * 10), end, outline, 13);
            b.line(at(x - 22, across, 6 + layer * 10), end, Colour(0x8a5630), 11);
            b.line(at(x - 22, across, 9 + layer * 10), end - Point{0, 3}, Colour(0xb47c48), 3);
            b.ellipse(end, 5.4, 6.2,
                      inked(b.radial({Colour(0xc8924e), Colour(0xf6dca4), Colour(0xe0b472)}), 1, timber));
        }
    }
}

void lumberYard(Brush& b) {
    Nursery trees(b);
    trees.plant(Tree::pine, at(-58, -44), 1);
    trees.plant(Tree::dark, at(-56, 46), 0.8);
    hut(b, 14, -42, 34, 22);
    logPile(b, -14, 22, 4);
    logPile(b, 48, 6, 2);
    prop(b, "figure peasant pose=raise weapon=axe head=1.4 flip=x", at(60, 58), {40, 52});
}

void cropBed(Brush& b, double x, double y, double a, double depth, Colour crop) {
    const auto placed = on(b, x, y);
    block(b, a, depth, 3, soil.darker(0.25));
    // Each row is painted before the nearer one, so that the front ears overlap the row behind.
    // With a depth of 32 the rows go from -27 to 29, eight in all. The roots start at 3, the top
    // of the soil block.
    for (double row = -depth + 5; row < depth; row += 8) {
        Path stalks;
        Path ears;
        for (double along = -a + 3; along < a; along += 3) {
            const Point root = at(along, row + b.dice.around(1.2), 3);
            const Point tip = root + Point{b.dice.around(3), -b.dice.between(9, 14)};
            stalks += polyline({root, tip});
            ears += oval(tip, 1.7, 3.2);
        }
        b.draw(stalks, stroke(crop.darker(0.35), 1.6));
        b.draw(ears, {crop.lighter(0.2), crop.darker(0.2), 0.5});
    }
}

void farm(Brush& b) {
    hut(b, -42, -38, 22, 30);
    cropBed(b, 36, -38, 32, 30, Colour(0x7cb848));
    cropBed(b, 0, 36, 68, 32, Colour(0xeec040));
    prop(b, "grain", at(-4, -8), {30, 40});
    prop(b, "figure peasant hat=straw pose=rest head=1.4", at(66, 0), {38, 50});
}

// Paints the rock first, then loose stones, rails, entrance, lantern, cart and ore over it. Rails,
// entrance and cart each have a block of their own, so that one transform ends before the next
// begins.
void mine(Brush& b, Colour rock, std::string_view ore, Colour glow) {
    const scenery::Crag hill{.foot = {0, 8},
                             .half = 72,
                             .height = 128,
                             .summit = rock,
                             .flank = rock.lighter(0.2),
                             .base = soil.darker(0.2)};
    scenery::massif(b, b.dice, hill);
    for (const Point foot : {Point{-78, 16}, Point{84, 12}, Point{-40, 30}})
        Nursery(b).plant(Tree::rock, foot, 0.95, static_cast<int>(foot.y));
    {
        const auto flat = onGround(b);
        for (double x = 26; x < 76; x += 8) b.line({x, -12}, {x, 12}, timber, 3);
        b.draw("M20-7H76M20 7H76", stroke(Colour(0x44484c), 2));
    }
    {
        // Heights on this plane are negative. The opening is 38 wide and 44 high, the posts stand
        // on its edges at -19 and 19, and the beam from -52 to -44 rests on its top.
        const auto upright = b.plane(at(24, 0), {slant, -0.5});
        b.rect(-19, -44, 38, 44, fill(b.down({black, Colour(0x2c1c10)})));
        b.haze({0, -14}, 16, 18, glow.alpha(0.7));
        for (double x : {-19, 19}) post(b, {x, 0}, 46, 7, Colour(0xa8763e));
        b.rect(-27, -52, 54, 8, inked(Colour(0xa8763e), 1, outline));
    }
    lantern(b, at(26, -28, 46), glow);
    {
        // Raised by 5 and 13 high, the box has its rim at 18; the ore is placed at 14, a little
        // below the rim.
        const auto cart = on(b, 56, 0, 5);
        block(b, 12, 9, 13, timber);
        for (double x : {-7, 7}) b.ellipse(at(x, 10), 4, 5, inked(Colour(0x44484c), 1, outline));
    }
    prop(b, ore, at(56, 0, 14), {32, 28});
    prop(b, ore, at(30, 56), {54, 48});
}

void ironMine(Brush& b) {
    mine(b, Colour(0x7c5a48), "bars #6c747c", Colour(0xff9030));
}

void mithrilMine(Brush& b) {
    mine(b, Colour(0x5a7494), "crystals #b4e4ff", Colour(0x70d0ff));
    prop(b, "crystals #b4e4ff", {-34, -52}, {40, 44});
    prop(b, "crystals #b4e4ff", {64, -14}, {30, 34});
}

void paintPlot(Brush& b) {
    // The kinds are drawn around a point 62 percent down the picture, in units of a 320th of its
    // width, so a picture 640 wide doubles them.
    const auto placed = b.move({b.w / 2, b.h * 0.62}, b.w / 320);
    if (b.is("kind", "wood")) return lumberYard(b);
    if (b.is("kind", "food")) return farm(b);
    if (b.is("kind", "iron")) return ironMine(b);
    if (b.is("kind", "mithril")) return mithrilMine(b);
    // Reached when none of the four kinds has matched and returned.
    b.reject("kind");
}

void paintPlotBase(Brush& b) {
    constexpr double half = 53;
    const auto placed = b.move(b.centre() + Point{0, 4});
    stonework(b, half, half, 5, masonry, marble.darker(0.12));
    const auto raised = on(b, 0, 0, 5);
    const auto flat = onGround(b);
    // The soil ends at 48, which leaves 5 of the 53 on each side as a kerb. The specks are thrown
    // with a spread of 44, to keep them off its edge.
    b.rect(5 - half, 5 - half, 2 * half - 10, 2 * half - 10,
           {b.radial({soil.lighter(0.3), soil.lighter(0.15), soil}, {0.5, 0.5}, 0.7), soil.darker(0.4), 1});
    for (int speck = 0; speck < 90; ++speck) {
        const Point place{b.dice.around(half - 9), b.dice.around(half - 9)};
        b.circle(place, b.dice.between(0.6, 1.7),
                 fill(b.dice.pick({soil.darker(0.3), cream, Colour(0x6c9c48)}).alpha(0.6)));
    }
}

void paintThicket(Brush& b) {
    std::vector<Point> feet;
    // All the places are thrown and then sorted by screen height before planting starts, so that
    // nearer plants cover those behind.
    for (int tree = 0; tree < 46; ++tree) feet.push_back(at(b.dice.around(80), b.dice.around(150)));
    std::ranges::sort(feet, {}, &Point::y);
    const auto placed = b.move(b.centre() + Point{10, 34});
    Nursery trees(b);
    for (const Point foot : feet) {
        const Tree kind =
            b.dice.pick({Tree::dark, Tree::dark, Tree::pine, Tree::green, Tree::bamboo, Tree::rock, Tree::bush});
        trees.plant(kind, foot, b.dice.between(0.7, 0.95), static_cast<int>(b.dice.between(0, 3)));
    }
    // The mist goes over the growth and the sign over the mist, so that the sign stays readable.
    for (int wisp = 0; wisp < 8; ++wisp)
        b.haze(at(b.dice.around(50), b.dice.around(110), 20), 100, 28, scenery::mist.alpha(0.4));
    post(b, {70, 92}, 40, 5, timber);
    b.rect(36, 40, 68, 30, inked(b.lit(Colour(0xd8b478)), 1.5, outline), 3);
    b.text("未开垦", {70, 55}, 19, fill(outline));
}

const Painter plot{"plot", "kind=wood", "A resource building of the home map: wood, food, iron or mithril.", paintPlot};
const Painter plotBase{"plotbase", "", "The kerbed ground of a resource plot.", paintPlotBase};
const Painter thicket{"thicket", "", "The wild growth on five plots that are not yet open.", paintThicket};

}  // namespace
}  // namespace art
