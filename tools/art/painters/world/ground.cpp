/*
 * Paints the diamond-shaped ground tiles of the map: soils, patches, the border of the wilds, city
 * floors and fog. Each painter moves the origin to the middle of the tile and works in ground
 * units, which `project` and `plot` turn into the picture. Tiles are painted separately yet have
 * to join, so whatever crosses an edge comes from fixed seeds or fixed positions, and the brush's
 * own dice serve only for details that may differ from tile to tile.
 */
#include "mapView.h"
#include "tools/world/data/terrain.h"

#include <cmath>
#include <functional>

namespace art {
namespace {

using namespace mapView;

/// Opaque tiles overlap by this much, so that no hairline opens between them.
constexpr double bleed = 3;
constexpr double halfSide = tileSide / 2;

// `grassy` chooses between blades of grass and long ripples.
struct Soil {
    Colour colour;
    bool grassy = true;
};

const Soil plain{Colour(0x93b25e)};
const Soil meadow{Colour(0x5f9a52)};
const Soil wilds{Colour(0x66825a)};
const Soil sand{Colour(0xd3bf86), false};

Path tileShape() {
    return plot({}, {halfSide + bleed, halfSide + bleed});
}

/// Fills the tile round the origin with marks that repeat from cell to cell, so that any two tiles of a soil join.
void drawSoil(Canvas& c, const Soil& soil) {
    c.draw(box(-tileSize.x, -tileSize.y, 2 * tileSize.x, 2 * tileSize.y), fill(soil.colour));
    // A fixed seed rather than the brush's dice gives every tile the same marks. The three
    // scatterings share it in turn, so a changed count moves the marks of those that follow. The
    // count that depends on the soil comes last, which keeps hazes and dabs in the same places on
    // all soils.
    Dice dice(7);
    const auto scatter = [&](int count, double reach, const std::function<void(Point, int)>& mark) {
        for (int index = 0; index < count; ++index) {
            const Point place{dice.around(halfSide), dice.around(halfSide)};
            for (int cell = 0; cell < 9; ++cell) {
                // Repeats the mark on the tile and its eight neighbours; cell 5, for instance, is
                // the neighbour towards +x. A mark that crosses one edge therefore comes in again
                // at the opposite one.
                const Point copy = place + Point{cell % 3 - 1.0, cell / 3 - 1.0} * tileSide;
                // `reach` is how far outside the tile a mark may lie and still be drawn. Copies
                // share the index, from which size and tone follow, so they look alike.
                if (std::max(std::abs(copy.x), std::abs(copy.y)) < halfSide + reach) mark(project(copy), index);
            }
        }
    };
    const Colour dark = soil.colour.darker(0.3);
    const Colour light = soil.colour.lighter(0.3);
    scatter(46, 70, [&](Point at, int index) {
        c.haze(at, 38 + index % 5 * 11, 13 + index % 4 * 4, (index % 2 == 0 ? dark : light).alpha(0.2));
    });
    // Gathered into two paths, each filled once, so that overlapping dabs of one tone do not add
    // up.
    Path dabs[2];
    scatter(330, 14, [&](Point at, int index) { dabs[index % 2] += oval(at, 2.0 + index % 5, 0.9 + index % 3 * 0.4); });
    c.draw(dabs[0], fill(dark.alpha(0.2)));
    c.draw(dabs[1], fill(light.alpha(0.3)));
    Path strokes[2];
    scatter(soil.grassy ? 60 : 22, 40, [&](Point at, int index) {
        strokes[index % 2] += soil.grassy ? pathOf("M{}l-3-5m5 5l0-7m2 7l3-5", at) : pathOf("M{}q10-4 20 0t18-1", at);
    });
    c.draw(strokes[0], stroke(dark.alpha(0.45), 1.3));
    c.draw(strokes[1], stroke(light.alpha(0.6), 1.3));
}

/// Lays a soil over the tile within an outline, which `shape` gives for any distance beyond the soil's solid part.
void drawOverlay(Canvas& c, const Soil& soil, const std::function<Path(double)>& shape) {
    // The bands lie on top of each other, from the widest to the narrowest. The soil thus fades
    // from 0.72 near its solid part, where all four overlap, to 0.27 at the outermost. `shape` is
    // called once for each band and once more for the solid part, so it must give matching
    // outlines every time.
    for (const double beyond : {30, 20, 11, 4}) c.draw(shape(beyond), fill(soil.colour.alpha(0.27)));
    const auto inside = c.clip(shape(0));
    drawSoil(c, soil);
}

/// One cell of a patch. The patch is made of discs round the corners at which four of its cells meet.
template <int Rows, int Columns>
void drawPatchCell(Canvas& c, const Soil& soil, const int (&tiles)[Rows][Columns], int id) {
    Point origin;
    std::vector<Point> corners;
    for (int y = 0; y < Rows; ++y) {
        for (int x = 0; x < Columns; ++x) {
            const Point centre{x * tileSide, y * tileSide};
            if (tiles[y][x] == id) origin = centre;
            // Zero marks an empty cell. A full block of 3 by 3 cells has 4 such corners, a strip
            // one cell wide has none.
            if (x > 0 && y > 0 && tiles[y][x] && tiles[y - 1][x] && tiles[y][x - 1] && tiles[y - 1][x - 1]) {
                corners.push_back(centre - Point{halfSide, halfSide});
            }
        }
    }
    drawOverlay(c, soil, [&](double beyond) {
        // Seeded alike for all cells of the patch and all distances, so that neighbouring tiles
        // and successive bands get the same lobes. Only `fringe` varies with the distance and
        // shifts the spots slightly.
        Dice dice(Rows);
        Dice fringe(static_cast<std::uint64_t>(beyond));
        Path shape;
        for (const Point corner : corners) {
            Path lobe = disc(corner - origin, tileSide * 0.6 + beyond);
            for (int spot = 0; spot < 40; ++spot) {
                const Point offset = polar(tileSide * dice.between(0.52, 0.7), spot * 9 + fringe.around(3));
                lobe += disc(corner - origin + offset, dice.between(6, spot % 4 == 0 ? 34 : 18) + beyond);
            }
            // Tested only after the lobe is made: skipping a far corner earlier would leave its
            // random numbers undrawn and change the lobes that follow, and tiles would no longer
            // agree. Corners lie at odd multiples of half a side, so those at 0.5 and 1.5 sides
            // are kept and those from 2.5 on dropped.
            const Point away = corner - origin;
            if (std::max(std::abs(away.x), std::abs(away.y)) < 2 * tileSide) shape += lobe;
        }
        return shape;
    });
}

void paintTurf(Brush& b) {
    const auto centred = b.move(b.centre());
    const auto clipped = b.clip(tileShape());
    drawSoil(b, b.flag("wild") ? wilds : plain);
}

void paintPatch(Brush& b) {
    constexpr int lastDrylandTile = 53;
    const auto centred = b.move(b.centre());
    const auto clipped = b.clip(tileShape());
    drawSoil(b, plain);
    const int id = b.count("id");
    // Ids up to 53 are looked up in the dry land's table and painted as sand, higher ones in the
    // meadow's. The default of 29 is sand.
    if (id <= lastDrylandTile) {
        drawPatchCell(b, sand, worldgen::data::drylandTiles, id);
    } else {
        drawPatchCell(b, meadow, worldgen::data::meadowTiles, id);
    }
}

void paintFrontier(Brush& b) {
    const auto centred = b.move(b.centre());
    const auto clipped = b.clip(tileShape());
    const Point outwards = polar(1, b.number("outwards"));
    const Point along{-outwards.y, outwards.x};
    drawSoil(b, plain);
    drawOverlay(b, wilds, [&](double beyond) {
        // Grows only across the border, not along it. The plot's inner edge lies `beyond` + 50
        // from the middle of the tile, on the side away from the wilds.
        const Point half = Point{std::abs(outwards.x), std::abs(outwards.y)} * beyond + Point{tileSide, tileSide};
        Path shape = plot(outwards * (tileSide - 50), half);
        for (int spot = -12; spot <= 12; ++spot) {
            // The seed repeats after 12 spots, which is one tile's length: spots -12, 0 and 12 are
            // alike, so the ragged edge runs on into the next tile. New dice for each spot also
            // keep it the same for every distance.
            Dice dice(static_cast<std::uint64_t>((spot + 12) % 12));
            // Clockwise like the plot, or the overlaps would cancel.
            shape += plot(along * (spot * tileSide / 12) - outwards * dice.between(42, 62),
                          Point{1, 1} * (dice.between(5, 14) + beyond * 0.8));
        }
        return shape;
    });
}

/// The floor's outline. It meets the tile's edges at fixed places, so that the tiles join however they are flipped.
Path floorShape(Brush& b, double beyond) {
    // Past the clip of the tile, so that sides without a rim never show an edge.
    const double far = halfSide + 3 * bleed;
    const double rim = -halfSide * 0.45 - beyond;
    // A full floor has no rim and a side has one. The parts `top` and `left` add a second, which
    // makes a corner. With a half side of 100 and nothing beyond, the rim lies at -45, and for
    // `left` the other at +45.
    const double u = b.is("part", "full") ? -far : rim;
    const double top = b.is("part", "top") ? rim : -far;
    const double bottom = b.is("part", "left") ? -rim : far;
    return polygon({project({u, top}), project({far, top}), project({far, bottom}), project({u, bottom})});
}

void drawFlagstones(Brush& b, Colour stone) {
    constexpr int slabs = 8;
    const double half = halfSide / slabs;
    for (int slab = 0; slab < slabs * slabs; ++slab) {
        const Point centre{(slab % slabs * 2 + 1) * half - halfSide, (slab / slabs * 2 + 1) * half - halfSide};
        const double tone = b.dice.around(0.07);
        // Each slab is 0.7 short on every side, which leaves joints 1.4 wide in the darker ground
        // that `paintPaving` lays first.
        b.draw(plot(centre, {half - 0.7, half - 0.7}), fill(tone > 0 ? stone.lighter(tone * 2) : stone.darker(-tone)));
    }
}

void drawPackedEarth(Brush& b, Colour earth) {
    for (int mark = 0; mark < 150; ++mark) {
        const Colour tone = mark % 2 == 0 ? earth.darker(0.3) : earth.lighter(0.35);
        // These marks come from the brush's dice and do not continue on the next tile, so their
        // centres keep clear of the edge, the 24 wide hazes further than the small specks.
        const double reach = halfSide - (mark < 24 ? 42 : 8);
        const Point at = project({b.dice.around(reach), b.dice.around(reach)});
        if (mark < 24) {
            b.haze(at, 52, 20, tone.alpha(0.16));
        } else {
            b.ellipse(at, b.dice.between(1.5, 5), b.dice.between(0.8, 2), fill(tone.alpha(0.35)));
        }
    }
}

void paintPaving(Brush& b) {
    const auto centred = b.move(b.centre());
    const auto clipped = b.clip(tileShape());
    const Colour colour = b.colour("colour");
    if (!b.is("part", "full")) {
        // The border is painted from the outside in: a strip tinted with grass, then an outlined
        // kerb. The floor covers all but their outer parts, and the ground further out stays
        // unpainted.
        b.draw(floorShape(b, 13), fill(colour.mix(plain.colour, 0.6)));
        b.draw(floorShape(b, 6), inked(colour.lighter(0.3), 1.2, colour.darker(0.45)));
    }
    const auto inside = b.clip(floorShape(b, 0));
    b.draw(tileShape(), fill(b.flag("slabs") ? colour.darker(0.14) : colour));
    if (b.flag("slabs")) {
        drawFlagstones(b, colour);
    } else {
        drawPackedEarth(b, colour);
    }
}

void paintFog(Brush& b) {
    const auto centred = b.move(b.centre());
    const Colour colour = b.colour("colour");
    // The blurred diamonds of neighbours add up to 1; this curve makes them cover evenly when laid over each other.
    std::string opacities;
    for (int step = 0; step <= 16; ++step) {
        // Makes overlapping veils multiply to the wanted cover. At an opacity of 0.5 a
        // half-covered spot gets 1 - sqrt(0.5), about 0.29, and two of them together give 0.5
        // again.
        opacities += fmt::format("{:.4f} ", 1 - std::pow(1 - colour.opacity, step / 16.0));
    }
    {
        const auto softened =
            b.filter(fmt::format(R"(<feGaussianBlur stdDeviation="24 12"/><feComponentTransfer result="veil">)"
                                 R"(<feFuncA type="table" tableValues="{}"/></feComponentTransfer>)"
                                 R"(<feFlood flood-color="{}"/><feComposite in2="veil" operator="in"/>)",
                                 opacities, colour.alpha(1 / colour.opacity).css()),
                     0.2);
        // Only the shape of this diamond matters, as the filter replaces its black with the fog's
        // colour. It has no bleed, since the blurred edges of neighbours are meant to add up
        // exactly. The filter ends with this block, so the wisps stay outside it.
        b.draw(plot({}, {halfSide, halfSide}), fill(black));
    }
    for (int wisp = 0; wisp < 22; ++wisp) {
        // Rows are evenly spaced, and steps of 0.618 scatter the other coordinate without
        // clusters. Wisp 1 lies at (0.118, -0.432) of the side. The dice vary only size and
        // strength.
        const Point place{fraction(wisp * 0.618) - 0.5, (wisp + 0.5) / 22 - 0.5};
        const double reach = b.dice.between(34, 72);
        b.haze(project(place * (tileSide - 20)), reach, reach * 0.45, b.colour("wisps").alpha(b.dice.between(0.4, 1)));
    }
}

const Painter turf{"turf", "wild=0", "A map tile of grass, or of the wilds beyond the world.", paintTurf};
const Painter patch{"patch", "id=29", "The terrain tile of that id, cut from its dry land or meadow.", paintPatch};
const Painter frontier{"frontier", "outwards=0", "A map tile where the wilds begin; 0 is towards +x, 90 +y.",
                       paintFrontier};
const Painter paving{"paving", "part=full colour=stone slabs=0",
                     "A map tile of a city's floor: full, top, side or left.", paintPaving};
const Painter fog{"fog", "colour=night/0.5 wisps=white/0.1", "The soft-edged veil of one map tile.", paintFog};

}  // namespace
}  // namespace art
