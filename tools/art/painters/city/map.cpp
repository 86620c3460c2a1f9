// The home map, a tile at a time. Every tile throws the same dice, so that they fit together.
#include <algorithm>
#include <cmath>

#include "iso.h"
#include "land.h"
#include "plan.h"
#include "scenery.h"

namespace art {
namespace {

using namespace iso;
using scenery::Tree;

// The plan is 3072 by 2048, so squares of this side give three columns and two rows. paintHomeMap
// places tiles by it and drawPlants skips plants by it.
constexpr double tileSide = 1024;
constexpr Colour brick(0xa09a8c);
constexpr Colour greyTiles(0x566878);

// Paints from back to front: the massif behind, the pool, the two stages of the fall, plants on
// the ledges, streaks, then the rocks at the sides. One Dice feeds these steps in turn, so a throw
// added early changes the shapes that follow.
void drawWaterfall(Canvas& c) {
    Dice dice(3);
    const Point foot = plan::waterfall;
    constexpr Colour rock(0x4c7468);
    constexpr Colour flank(0x8c9c80);
    scenery::massif(c, dice, {foot + Point{0, 6}, 130, 340, Colour(0x24686c), Colour(0x62a07c), rock});
    c.draw(blob(scenery::patch(dice, foot + Point{0, 16}, 112, 40)),
           {c.down({Colour(0x2c8494), Colour(0x7cccc0)}), Colour(0xd6c898), 6});
    const Paint spray = c.across({Colour(0x5ca8c0), Colour(0xe8f8f8), Colour(0x8cd0dc)});
    c.draw(taper({foot - Point{22, 262}, foot - Point{10, 236}, foot - Point{8, 190}, foot - Point{4, 150}},
                 {2, 9, 13, 17}),
           fill(spray));
    c.draw(taper({foot - Point{2, 156}, foot - Point{0, 120}, foot - Point{0, 60}, foot}, {20, 28, 31, 36}),
           fill(spray));
    for (const Point lip : {Point{-36, -140}, Point{34, -146}, Point{-42, -226}, Point{14, -230}}) {
        scenery::Nursery(c).plant(Tree::rock, foot + lip, 0.62, static_cast<int>(-lip.y));
        scenery::Nursery(c).plant(Tree::bush, foot + lip + Point{lip.x * 0.25, 10}, 0.7);
    }
    c.haze(foot - Point{2, 154}, 46, 15, white.alpha(0.9));
    // Each streak is 56 long and spreads as it falls, like the water. With `top` at 150 the factor
    // on x grows from about 0.75 at the upper end to 0.95 at the lower one.
    for (int streak = 0; streak < 26; ++streak) {
        const double x = dice.around(22);
        const double top = dice.between(60, 150);
        c.line(foot + Point{x * (1.2 - top / 330), -top}, foot + Point{x * (1.4 - top / 330), 56 - top},
               white.alpha(0.6), 1.3);
    }
    scenery::massif(c, dice, {foot + Point{-118, 24}, 70, 270, rock, flank, rock.darker(0.1)});
    scenery::massif(c, dice, {foot + Point{104, -6}, 58, 225, rock, flank, rock.darker(0.1)});
    scenery::massif(c, dice, {{10, 490}, 90, 340, rock, flank, rock.darker(0.1)});
    c.haze(foot, 84, 28, white.alpha(0.85));
}

void drawTerraces(Canvas& c) {
    for (const auto& [centre, a, b, height] : plan::terraces) {
        // The plan gives the middle of the top, but the drawing starts from the ground, so the
        // origin drops by the height first. The later on(c, 0, 0, height) brings it back up to the
        // plan's point.
        const auto placed = c.move(centre + Point{0, height});
        groundShadow(c, a, b, height + 8);
        stonework(c, a, b, height, masonry, Colour(0xdcd2b8));
        if (height < 16) continue;
        // The stairs go on the longer of the two visible faces. The terrace of 110 by 168 gets
        // them on the right, at distance 110; the square one of 60 by 60 gets them on the left.
        const Side side = a < b ? Side::right : Side::left;
        stairs(c, side, side == Side::right ? a : b, 22, height);
        const auto raised = on(c, 0, 0, height);
        balustrade(c, a - 2, b - 2, marble, side, 23);
    }
}

// Both ends must lie along one ground axis, with `from` on the left. Whether the line falls or
// rises on the screen decides the axis, so swapping the ends would turn the wall the wrong way.
void drawWallStretch(Canvas& c, Point from, Point to) {
    constexpr double thick = 11;
    constexpr double height = 44;
    const double half = std::abs(to.x - from.x) / slant / 2;
    const auto [a, b] = to.y > from.y ? std::pair{half, thick} : std::pair{thick, half};
    const auto placed = c.move((from + to) * 0.5);
    groundShadow(c, a, b, height);
    stonework(c, a, b, height, brick, masonry.lighter(0.2));
    const auto raised = on(c, 0, 0, height);
    battlements(c, a, b, brick);
}

void drawWallTower(Canvas& c, Point foot, double half, int storeys) {
    const auto placed = c.move(foot);
    stonework(c, half, half, 56, brick, masonry);
    const auto raised = on(c, 0, 0, 56);
    battlements(c, half, half, brick);
    if (storeys == 0) return;
    hall(c, {.a = half - 9,
             .b = half - 9,
             .tiles = Colour(0x3c6470),
             .storeys = storeys,
             .setback = 5,
             .wall = 32,
             .upperWall = 22,
             .eaves = 12});
}

// Works from both ends towards the south corner, which is lowest on the screen and has to cover
// both wings. A piece taken out of this order would be painted over what stands in front of it.
void drawWalls(Canvas& c) {
    const Point west = plan::wall[0];
    const Point corner = plan::wall[1];
    const Point east = plan::wall[2];
    const Point westTower = west + (corner - west) * 0.27;
    const Point bastion = corner + (east - corner) * 0.52;
    drawWallStretch(c, west, westTower);
    drawWallTower(c, westTower, 24, 1);
    // Starts at the near face of the tower, 24 from its middle, because the tower is already
    // painted and a longer stretch would cover it. The at(0, 18) and at(0, 20) below trim the
    // eastern stretches likewise, so these numbers must follow the towers' half widths.
    drawWallStretch(c, westTower + at(24, 0), corner);
    drawWallTower(c, east, 18, 0);
    drawWallStretch(c, bastion, east + at(0, 18));
    drawWallTower(c, bastion, 20, 0);
    drawWallStretch(c, corner, bastion + at(0, 20));
    drawWallTower(c, corner, 27, 1);
}

void drawBridge(Canvas& c) {
    constexpr double span = 104;
    constexpr double half = 26;
    const auto placed = c.move(plan::bridge);
    // A parabola: 13 in the middle, 9.75 at x = 52 and 0 at both ends.
    const auto camber = [](double x) { return 13 * (1 - x * x / span / span); };
    const auto drawRail = [&](double y) {
        Path rail;
        for (double x = -span; x <= span; x += 13) {
            rail += polyline({at(x, y, camber(x)), at(x, y, camber(x) + 14)});
            // Ties each post to the next; the last one, at x = span, has no next and adds nothing.
            for (double z : {4, 10})
                rail += x < span ? polyline({at(x, y, camber(x) + z), at(x + 13, y, camber(x + 13) + z)}) : "";
        }
        c.draw(rail, stroke(vermilion.darker(0.6), 4));
        c.draw(rail, stroke(vermilion.lighter(0.12), 2.5));
    };
    c.haze(at(0, 48, -22), 96, 42, shade.alpha(0.45));
    {
        const auto upright = c.plane(at(0, half), {slant, 0.5});
        // A control point at -26 lifts the middle of the curve by half of that, 13, which makes
        // this edge the same parabola as `camber`. Change them together, or the side and the deck
        // come apart.
        c.draw(pathOf("M{0} 0Q0-26 {1} 0V6L72 30H-72L{0} 6Z", -span, span),
               inked(c.down({marble.mix(shade, 0.2), masonry.mix(shade, 0.45)}), 1, outline));
        c.draw("M-22 30V18a22 22 0 0 1 44 0V30ZM-64 30V24a16 17 0 0 1 32 0V30ZM32 30V24a16 17 0 0 1 32 0V30Z",
               {c.down({Colour(0x142830), Colour(0x2c7484)}), marble.darker(0.15), 2.5});
    }
    for (double x = -span; x < span; x += 8) {
        c.draw(polygon({at(x, -half, camber(x)), at(x + 8, -half, camber(x + 8)), at(x + 8, half, camber(x + 8)),
                        at(x, half, camber(x))}),
               {marble.darker(0.08 - x / span * 0.07), masonry.darker(0.3).alpha(0.6), 0.7});
    }
    drawRail(-half);
    drawRail(half);
}

void drawJetty(Canvas& c) {
    const auto placed = c.move({2025, 815});
    for (double x = -40; x < 48; x += 7) {
        const auto plank = on(c, x, 0);
        block(c, 3.3, 15, 4, Colour(0xa87c4c));
    }
    for (double x : {-4, 44}) {
        for (double y : {-15, 15}) post(c, at(x, y, -10), 24, 4.5, timber);
    }
}

void drawPavilion(Canvas& c, Point foot, double scale) {
    const auto placed = c.move(foot, scale);
    hallOnBase(c, {.a = 20, .b = 20, .tiles = Colour(0x2f8088), .wall = 40, .eaves = 14, .open = true}, 6);
}

void drawSummitPavilion(Canvas& c) {
    constexpr Point foot{1325, 196};
    scenery::Nursery nursery(c);
    nursery.plant(Tree::rock, foot + Point{0, 36}, 1.4);
    drawPavilion(c, foot, 0.5);
    for (double x : {-26, 0, 27}) nursery.plant(Tree::bush, foot + Point{x, 44 - std::abs(x) / 2}, 0.8);
    c.haze(foot + Point{0, 50}, 110, 24, scenery::mist.alpha(0.7));
}

void drawCottage(Canvas& c, Point foot, bool isThatched) {
    const auto placed = c.move(foot, 0.8);
    groundShadow(c, 24, 32, 44);
    hall(c, {.a = isThatched ? 34.0 : 22.0,
             .b = isThatched ? 22.0 : 34.0,
             .tiles = isThatched ? Colour(0xc9a558) : greyTiles,
             .wall = 36,
             .eaves = 10,
             .door = isThatched ? Side::left : Side::right,
             .pillars = timber,
             .thatched = isThatched,
             .lanterns = !isThatched});
}

/// Places that the buildings' own pictures and the map's pavilions cover.
constexpr std::array<Point, 8> reserved{
    {{1400, 969}, {1440, 945}, {490, 1178}, {180, 1550}, {262, 420}, {2025, 815}, {1130, 1330}, {2130, 690}}};

bool isWithin(Point point, Point centre, double a, double b) {
    // Undoes the projection: the two sums are the distances from the centre along the ground axes.
    // A point 30 straight below the centre is 30 away on both, so a and b must both exceed 30 to
    // hold it. A negative a or b matches nothing.
    const Point off = point - centre;
    return std::abs(off.y + off.x / slant / 2) < a && std::abs(off.y - off.x / slant / 2) < b;
}

/// Whether nothing that is built, laid or walked on is within `margin` of the point.
bool isFree(Point point, double margin) {
    using std::ranges::any_of;
    // The margin widens terraces, plot groups and roads, and a negative one shrinks them. Hills,
    // cottages and the reserved places keep fixed bounds whatever the margin.
    return !any_of(plan::terraces, [&](const auto& one) {
        return isWithin(point, one.centre, one.a + margin, one.b + margin);
    }) && !any_of(plan::plotGroups, [&](Point centre) {
        return isWithin(point, centre, 128 + margin, 196 + margin);
    }) && !any_of(plan::roads, [&](const auto& road) {
        return land::distanceToLine(point, road.line) < road.width / 2 + margin;
    }) && !any_of(plan::hills, [&](const auto& hill) {
        return std::hypot(point.x - hill.centre.x, (point.y - hill.centre.y) * 1.8) < hill.half;
    }) && !any_of(plan::cottages, [&](Point foot) {
        return isWithin(point, foot - Point{0, 14}, 40, 40);
    }) && !any_of(reserved, [&](Point centre) { return isWithin(point, centre, 58, 58); });
}

bool canStand(Point foot, double height) {
    const double belowWall = foot.y - land::heightOf(plan::wall, foot.x);
    // Taller plants must keep further below the wall, or their crowns would hide it: at height 95
    // the barred strip reaches about 75 below the foot line, at height 16 about 26.
    const bool isOnWall = foot.x < plan::wall.back().x + 30 && belowWall > -72 && belowWall < 16 + height * 0.62;
    const bool isOnCliff = foot.x < 400 && foot.y < 500 - foot.x / 4;
    // Tests the plant at foot, middle and crown. At height 95 the points lie 0, 43 and 76 up, with
    // margins of 10, 13 and -6, so a crown may brush what stands behind it but not cover it. The
    // foot has to keep off the bank, while the crown may hang slightly over the water.
    return foot.y > land::heightOf(plan::skyline, foot.x) + 4 && !isOnWall && !isOnCliff && isFree(foot, 10) &&
           isFree(foot - Point{0, height * 0.45}, height * 0.14) && isFree(foot - Point{0, height * 0.8}, -6) &&
           land::distanceToWater(foot) > 8 && land::distanceToWater(foot - Point{0, height * 0.7}) > -6;
}

struct Plant {
    Tree kind;
    Point foot;
    double scale;
};

/// From 0 to 1, changing slowly over the map.
double drift(Point point, double seed) {
    // Two waves of different direction and length. The seed shifts their phases, so the spacing in
    // scatterPlants, with 0.1, and the groves in speciesAt, with 0.37, follow different patterns.
    return 0.5 + 0.25 * wave(point.x / 730 + point.y / 1130 + seed) +
           0.25 * wave(point.y / 470 - point.x / 910 + seed * 2.3);
}

bool isInCity(Point foot) {
    return foot.x < 1700 && foot.y < land::heightOf(plan::wall, foot.x);
}

// The first rule that fits wins: bank, skyline, city, then open land. Repeating a kind in a list
// raises its odds; in the city, blossom fills three of the nine places.
Tree speciesAt(Dice& dice, Point foot) {
    if (land::distanceToWater(foot) < 50) return dice.pick({Tree::willow, Tree::willow, Tree::blossom});
    if (foot.y < land::heightOf(plan::skyline, foot.x) + 70)
        return dice.pick({Tree::pine, Tree::pine, Tree::dark, Tree::blossom});
    if (isInCity(foot))
        return dice.pick({Tree::blossom, Tree::blossom, Tree::blossom, Tree::pine, Tree::pine, Tree::green, Tree::dark,
                          Tree::willow, Tree::maple});
    const double grove = drift(foot, 0.37) + dice.around(0.1);
    if (grove > 0.82) return Tree::blossom;
    if (grove < 0.14) return dice.pick({Tree::maple, Tree::ginkgo});
    if (grove < 0.28) return Tree::bamboo;
    return dice.pick({Tree::green, Tree::green, Tree::dark, Tree::dark, Tree::pine});
}

// Throws random places and keeps those that pass canStand and isCrowded, trees first, then bushes
// and rocks in the gaps. Kept plants use extra throws, so a change to the plan or to a limit can
// rearrange all that follows.
std::vector<Plant> scatterPlants() {
    Dice dice(71);
    std::vector<Plant> plants;
    const auto isCrowded = [&](Point foot, double room) {
        return std::ranges::any_of(plants, [&](const Plant& other) {
            return std::abs(other.foot.x - foot.x) < room && std::abs(other.foot.y - foot.y) < room * 0.6;
        });
    };
    const auto anywhere = [&] {
        // Braces fix the order of the throws, x before y, which parentheses would not. Feet may
        // fall up to 70 below the map, since crowns from there still reach into it.
        return Point{dice.between(-20, plan::size.x + 20), dice.between(300, plan::size.y + 70)};
    };
    for (int attempt = 0; attempt < 6000; ++attempt) {
        const Point foot = anywhere();
        const double scale = dice.between(0.62, isInCity(foot) ? 0.85 : 1.05);
        const bool isAtEdge = foot.x < 90 || foot.x > plan::size.x - 170 || foot.y > plan::size.y - 90;
        const bool isWooded = isAtEdge || foot.y < land::heightOf(plan::skyline, foot.x) + 40;
        const double room = isWooded ? 40 : isInCity(foot) ? 96 : drift(foot, 0.1) > 0.58 ? 40 : 76;
        if (canStand(foot, 95 * scale) && !isCrowded(foot, room))
            plants.push_back({speciesAt(dice, foot), foot, scale});
    }
    for (int attempt = 0; attempt < 2400; ++attempt) {
        const Point foot = anywhere();
        if (!canStand(foot, 16) || isCrowded(foot, 40)) continue;
        const bool isStony = land::distanceToWater(foot) < 26 || dice.chance(0.08);
        // Stones stay. A bush stays if the wider margin of 36 touches something, and otherwise by
        // a chance of one in five, so bushes gather along edges.
        if (isStony || !isFree(foot, 36) || dice.chance(0.2))
            plants.push_back({isStony ? Tree::rock : Tree::bush, foot, dice.between(0.5, 0.95)});
    }
    // Plants lower on the screen are nearer and have to be painted over those behind.
    std::ranges::sort(plants, {}, [](const Plant& plant) { return plant.foot.y; });
    return plants;
}

void drawPlants(Canvas& c, Point corner) {
    // Scattered on first use and then kept. The list does not depend on `corner`, so tiles painted
    // in one run share it.
    static const auto plants = scatterPlants();
    constexpr double reach = 130;
    scenery::Nursery nursery(c);
    for (const Point ledge : {Point{140, 175}, Point{368, 196}, Point{22, 168}, Point{95, 300}, Point{1290, 250}}) {
        nursery.plant(Tree::pine, ledge, 0.5, static_cast<int>(ledge.x));
    }
    for (const auto& [centre, half] : plan::hills) {
        const Point summit = centre + Point{0.38, -0.5} * (half - 70);
        nursery.plant(Tree::ginkgo, summit, 0.8, static_cast<int>(half));
    }
    for (const auto& [kind, foot, scale] : plants) {
        const Point local = foot - corner;
        // The reach has to exceed how far a plant spreads from its foot, or a plant that crosses a
        // seam would be missing from one of the two tiles.
        if (std::min(local.x, local.y) < -reach || std::max(local.x, local.y) > tileSide + reach) continue;
        // The last argument comes from the place and not from a counter, because tiles skip
        // different plants.
        nursery.plant(kind, foot, scale, static_cast<int>(foot.y));
    }
}

void drawAir(Canvas& c) {
    Dice dice(83);
    for (double x = 480; x < plan::size.x; x += 300) {
        scenery::mistBank(c, dice, {x, land::heightOf(plan::skyline, x) - 6}, 130, 0.3);
    }
    for (const Point bank : {Point{60, 1750}, Point{2950, 2010}, Point{800, 2030}})
        scenery::mistBank(c, dice, bank, 160, 0.22);
    c.haze({2500, 250}, 1500, 900, Colour(0xffe2a0).alpha(0.16));
}

// Shifts the whole map so that the wanted tile falls on the canvas, then paints in map
// coordinates: land, buildings, plants, air. Tiles count from 1, row by row: tile 5 becomes 4,
// which is column 1 and row 1, with its corner at (1024, 1024).
void paintHomeMap(Brush& b) {
    const int tile = b.count("tile") - 1;
    const Point corner{tile % 3 * tileSide, tile / 3 * tileSide};
    const auto placed = b.move(corner * -1);
    if (corner.y == 0) land::mountains(b);
    land::meadows(b);
    land::riceTerraces(b);
    land::river(b);
    land::roads(b);
    drawWaterfall(b);
    drawSummitPavilion(b);
    drawTerraces(b);
    drawWalls(b);
    drawBridge(b);
    drawJetty(b);
    // `reserved` holds these two places, 10 higher, to keep plants off them; move both together.
    for (const Point foot : {Point{1130, 1340}, Point{2130, 700}}) drawPavilion(b, foot, 0.9);
    bool isThatched = false;
    // The assignment flips the flag before each call, so the first cottage is thatched and the
    // kinds alternate.
    for (const Point foot : plan::cottages) drawCottage(b, foot, isThatched = !isThatched);
    drawPlants(b, corner);
    drawAir(b);
}

const Painter homeMap{"homemap", "tile=1", "One of the six tiles of the home map.", paintHomeMap};

}  // namespace
}  // namespace art
