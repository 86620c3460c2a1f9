/*
 * Paints the generated world as one picture, served in two halves, and a separate picture of its
 * resource bands. The generated world is made once and shared by the steps that draw land and
 * scenery, while pointOf places its cells on the diamond that remoteness measures. paintOverview
 * lays down land, then scenery, then the mountains outside. These steps draw from one run of dice,
 * so both halves must make the same rolls in the same order to meet at the seam.
 */
#include "painter.h"
#include "tools/world/data/buildings.h"
#include "tools/world/world.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

using worldgen::Cell;

constexpr Point pictureSize{3852, 2046};
constexpr Point worldCentre{1926, 1023};
constexpr Point worldHalf{1876, 973};
const Colour land(0x86a456);
const Colour beyond(0x4d665c);

const worldgen::World& world() {
    // Generated at the first call and kept for the life of the process, so later calls cost
    // nothing and see the same world.
    static const worldgen::World made = worldgen::makeWorld();
    return made;
}

Point pointOf(Cell cell) {
    // Cells count from 1, hence the 2 taken from the sum. Cell (1, 1) lands on the top corner
    // (1926, 50), (300, 300) on the centre and (599, 1) on the right corner (3802, 1023). The
    // factors must agree with worldCentre and worldHalf, or cells drift off the diamond.
    return {worldCentre.x + (cell.x - cell.y) * 938.0 / 299, 50 + (cell.x + cell.y - 2) * 973.0 / 598};
}

Path diamond(Point centre, Point half) {
    return polygon(
        {centre - Point{0, half.y}, centre + Point{half.x, 0}, centre + Point{0, half.y}, centre - Point{half.x, 0}});
}

/// 0 at the world's centre, 1 on its edge.
double remoteness(Point point) {
    // The sum of the two shares is constant along a diamond, so one number tells whether a point
    // is on the land; beyond the edge it exceeds 1.
    return std::abs(point.x - worldCentre.x) / worldHalf.x + std::abs(point.y - worldCentre.y) / worldHalf.y;
}

void drawLand(Brush& b) {
    b.draw(box(0, 0, pictureSize.x, pictureSize.y), fill(beyond));
    // Twelve faint diamonds overlap to fade the land out. Next to the edge all of them add up to
    // about half cover, and the outermost reaches 240 sideways and 120 up and down.
    for (double grown = 120; grown > 0; grown -= 10) {
        b.draw(diamond(worldCentre, worldHalf + Point{grown * 2, grown}), fill(land.alpha(0.06)));
    }
    b.draw(diamond(worldCentre, worldHalf), fill(land));
    for (int wash = 0; wash < 420; ++wash) {
        const Point place{b.dice.between(0, pictureSize.x), b.dice.between(0, pictureSize.y)};
        const Colour tone = b.dice.pick({Colour(0x3f7a48), Colour(0xc4c878), Colour(0x5a9468)});
        const double reach = b.dice.between(90, 260);
        // Tested after the rolls, so a rejected place uses up as many of them as an accepted one.
        // The test looks at the centre of the wash, not its reach.
        if (remoteness(place) < 0.97) b.haze(place, reach, reach * 0.45, tone.alpha(0.36));
    }
    Path ground[2];
    for (const auto& patch : world().patches) {
        for (const Cell cell : patch.innerCells) {
            // The comparison serves as the index: meadow goes to ground[1] and any other ground to
            // ground[0].
            ground[patch.ground == worldgen::Ground::meadow] +=
                oval(pointOf(cell), b.dice.between(8, 15), b.dice.between(4, 7));
        }
    }
    b.draw(ground[0], {Colour(0xc8b87c), Colour(0xc8b87c).alpha(0.35), 7});
    b.draw(ground[1], {Colour(0x5a9450), Colour(0x5a9450).alpha(0.35), 7});
    Path lines;
    for (int step = 100; step < worldgen::worldSize; step += 100) {
        lines += polyline({pointOf({step, 1}), pointOf({step, worldgen::worldSize})});
        lines += polyline({pointOf({1, step}), pointOf({worldgen::worldSize, step})});
    }
    b.draw(lines, stroke(cream.alpha(0.22), 2));
    b.draw(diamond(worldCentre, worldHalf), stroke(ink.alpha(0.4), 7));
    b.draw(diamond(worldCentre, worldHalf), stroke(gold.lighter(0.3), 3));
}

void drawHill(Brush& b, Point foot, double size) {
    // The shapes below are 20 units wide on either side of the foot, so `size` is half the hill's
    // width.
    const auto placed = b.move(foot, size / 20);
    const Colour rock(0x6f9484);
    b.draw("M-20 0L-12-11L-8-8L-1-22L7-10L11-13L20 0Q0 5-20 0Z", fill(b.down({rock, rock.lighter(0.2), land})));
    b.draw("M-1-22L1-12L-2-7L3 2L20 0L11-13L7-10Z", fill(b.down({ink.alpha(0.4), ink.alpha(0.05)})));
    b.draw("M-18-3L-12-11L-8-8L-1-22L7-10L11-13L18-3", stroke(rock.darker(0.7), 1.1));
}

void drawCopse(Brush& b, Point foot, double size) {
    const auto placed = b.move(foot, size / 20);
    b.ellipse({2, 1}, 17, 5, fill(black.alpha(0.13)));
    // Listed from far to near, so that each tree overlaps those behind it.
    for (const Point tree : {Point{0, -4}, Point{-9, 0}, Point{9, 1}}) {
        b.draw(pathOf("M{}h-6l3-6h-2l5-10l5 10h-2l3 6Z", tree), inked(Colour(0x3f7c4c), 0.8, Colour(0x24482e)));
    }
}

/// Scenery that stands alone is a speck, and a cluster a hill or a copse.
void drawScenery(Brush& b) {
    constexpr int crag = 10;
    const auto& scenery = world().scenery;
    Path specks;
    std::vector<std::pair<Point, bool>> clusters;
    for (const Cell cell : worldgen::wholeWorld.cells()) {
        if (!scenery.has(cell)) continue;
        // A cluster is marked at a cell with scenery after it on either axis but none before it.
        // Its other cells become specks. A bent cluster can have two such cells: (4, 6), (5, 6)
        // and (5, 5) start at both (4, 6) and (5, 5).
        const bool startsCluster = !scenery.has(cell - Cell{1, 0}) && !scenery.has(cell - Cell{0, 1}) &&
                                   (scenery.has(cell + Cell{1, 0}) || scenery.has(cell + Cell{0, 1}));
        if (startsCluster) {
            clusters.emplace_back(pointOf(cell), scenery.at(cell) == crag);
        } else {
            specks += pathOf("M{}h-2.4l2.4-4l2.4 4Z", pointOf(cell));
        }
    }
    b.draw(specks, fill(Colour(0x2f5c3c).alpha(0.26)));
    // Far clusters are drawn first so that near ones overlap them. Sorting also fixes which
    // cluster gets which roll for its size, and the stable sort keeps ties in scan order.
    std::ranges::stable_sort(clusters, {}, [](const auto& cluster) { return cluster.first.y; });
    for (const auto& [foot, isRocky] : clusters) (isRocky ? drawHill : drawCopse)(b, foot, b.dice.between(15, 25));
    for (const auto& landmark : worldgen::data::landmarks) {
        b.paint("crags scrub=0 firs=0", pointOf(landmark.corner) - Point{0, 26}, {130, 90});
    }
}

void drawRanges(Brush& b) {
    for (int row = 0; row * 104 < pictureSize.y + 150; ++row) {
        // Odd rows are shifted by half a step, so the peaks don't line up in columns.
        for (double x = row % 2 * 130; x < pictureSize.x + 130; x += 260) {
            const Point foot{x + b.dice.around(50), row * 104 + b.dice.around(20)};
            const Point size = Point{300, 200} * b.dice.between(0.75, 1.15);
            // Tests a point up the mountain too, because one standing below the land could have
            // its foot outside and its peak over the fields.
            if (std::min(remoteness(foot), remoteness(foot - Point{0, size.y * 0.7})) < 1.09) continue;
            b.paint("crags rock=#788884 foot=#4d665c scrub=0 firs=0", foot - Point{0, size.y * 0.4}, size);
            b.haze(foot + Point{0, 10}, 210, 36, cream.alpha(0.34));
        }
    }
}

void paintOverview(Brush& b) {
    // Each half draws the whole world and moves it, so the right half shows what begins at x =
    // 1926.
    const auto shifted = b.move({b.is("half", "left") ? 0 : -pictureSize.x / 2, 0});
    drawLand(b);
    drawScenery(b);
    drawRanges(b);
}

void paintBands(Brush& b) {
    constexpr int bands = 8;
    // The centre sits in the picture's lower right corner, which leaves the upper left quarter in
    // view.
    const Point centre{b.w, b.h};
    for (int band = bands; band > 0; --band) {
        const Point outer = worldHalf * (1.0 * band / bands);
        const Point inner = worldHalf * ((band - 1.0) / bands);
        // Band 1 is orange, band 5 pale yellow and band 8 blue. The min and max stop the first
        // blend at band 5 and hold back the second until after it.
        const Colour colour = Colour(0xe8501c)
                                  .mix(Colour(0xfff0a0), std::min(1.0, (band - 1) / 4.0))
                                  .mix(Colour(0x3c78b4), std::max(0.0, (band - 5) / 3.0));
        // Each fill covers just the ring between two diamonds, so the transparent colours don't
        // pile up towards the centre. In band 1 the inner edge shrinks to a point.
        b.draw(polygon({centre - Point{outer.x, 0}, centre - Point{0, outer.y}, centre - Point{0, inner.y},
                        centre - Point{inner.x, 0}}),
               fill(colour.alpha(0.36)));
        b.draw(diamond(centre, outer), stroke(cream.alpha(0.85), 3));
    }
}

const Painter overview{"overview", "half=left", "One half of the whole world as it is generated; give both one seed.",
                       paintOverview};
const Painter bands{"bands", "", "The upper left quarter of the world's resource bands.", paintBands};

}  // namespace
}  // namespace art
