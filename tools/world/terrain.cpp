/*
 * Lays the ground: paving under the capital and great cities first, then dryland and meadow
 * patches on a loose 50-cell grid. Paving goes down unconditionally, so it has to precede the
 * patches, which search for a spot clear of terrain. Each piece of ground is also recorded as a
 * feature box for the export, and patches keep their inner cells for the large decorations placed
 * later.
 */
#include "data/terrain.h"

#include <span>

#include "chance.h"
#include "data/buildings.h"
#include "world.h"

namespace worldgen {
namespace {

constexpr int patchSpacing = 50;
// Shifts run from -2 to 4 on both axes, so a patch anchored at (15, 15) has its corner between 13
// and 19.
constexpr Box patchShifts{{-2, -2}, 7, 7};

struct Pattern {
    Ground ground;
    // The spans view the constant tile tables without copying them. Rows must be equally long, as
    // `boxAt` takes the width from the first.
    std::vector<std::span<const int>> rows;
    int innerTile;
    Cell firstAnchor;  // its patches lie near this cell and every `patchSpacing` cells on from it
    std::span<const Cell> handPlaced;

    Box boxAt(Cell corner) const {
        return {corner, static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
    }
};

void pave(World& world, Cell cell, Tile tile) {
    world.terrain.set(cell, tile);
    // Rich areas and scattered scenery read this layer to stay off paving while still being
    // allowed on patches.
    world.cityGround.set(cell, true);
}

Tile capitalTile(Cell offset, int last) {
    // Corners are tested before sides, because a corner cell also satisfies a side's condition.
    // With `last` at 15, (0, 15) is a corner and (0, 7) a side.
    if (offset == Cell{0, 0}) return {data::capitalTopCornerTile, asDrawn};
    if (offset == Cell{last, last}) return {data::capitalTopCornerTile, upsideDown};
    if (offset == Cell{0, last}) return {data::capitalLeftCornerTile, asDrawn};
    if (offset == Cell{last, 0}) return {data::capitalLeftCornerTile, mirrored};
    if (offset.x == 0) return {data::capitalSideTile, asDrawn};
    if (offset.y == 0) return {data::capitalSideTile, mirrored};
    if (offset.x == last) return {data::capitalSideTile, halfTurn};
    if (offset.y == last) return {data::capitalSideTile, upsideDown};
    return {data::capitalFloorTile, mirrored};
}

void paveCapital(World& world) {
    const Box ground{data::capital.corner, 16, 16};
    for (const Cell cell : ground.cells()) pave(world, cell, capitalTile(cell - ground.corner, ground.width - 1));
    // This second pass overwrites floor cells already laid, so it must follow the general paving.
    for (const auto& [cell, direction] : data::capitalFloorDirections) {
        pave(world, cell, {data::capitalFloorTile, direction});
    }
    world.terrainFeatures.push_back(ground);
}

void paveGreatCity(World& world, const data::Site& city) {
    // A city at (10, 10) gets an 8x8 frame from (9, 9) to (16, 16), matching the size of the tile
    // table.
    const Box frame = Box{city.corner, 6, 6}.grown(1);
    for (const Cell cell : frame.cells()) {
        const auto [dx, dy] = cell - frame.corner;
        pave(world, cell, data::greatCityFrame[dy][dx]);
    }
    world.terrainFeatures.push_back(frame);
}

Cell choosePatchCorner(const World& world, const Pattern& pattern, Cell anchor) {
    const Box corners{anchor + patchShifts.corner, patchShifts.width, patchShifts.height};
    // A hand-placed corner in reach is taken as it is, with no test for terrain or buildings. For
    // the dryland anchor (165, 15), x may be 163 to 169 and y 13 to 19, which picks (166, 13).
    for (const Cell corner : pattern.handPlaced) {
        if (corners.contains(corner)) return corner;
    }
    // A patch may run under a building where it has no other room, but never into other terrain.
    std::optional<Cell> underBuilding;
    for (const Cell corner : Chance("patch corner").shuffled(corners.cells())) {
        const Box box = pattern.boxAt(corner);
        if (world.terrain.touches(box)) continue;
        if (!world.buildings.touches(box)) return corner;
        // Later candidates replace earlier ones, so the last in shuffled order is used, and only
        // after no corner clear of buildings was found.
        underBuilding = corner;
    }
    if (!underBuilding) throw std::runtime_error("no room for a patch of terrain");
    return *underBuilding;
}

void layPatch(World& world, const Pattern& pattern, Cell corner) {
    Patch patch{pattern.ground, pattern.boxAt(corner), {}};
    for (const Cell cell : patch.box.cells()) {
        const auto [dx, dy] = cell - corner;
        const int tile = pattern.rows[static_cast<std::size_t>(dy)][static_cast<std::size_t>(dx)];
        // Zero cells stay unset, so the patch's box can contain cells without terrain, which
        // remain open to other uses.
        if (tile != 0) world.terrain.set(cell, {tile, asDrawn});
        if (tile == pattern.innerTile) patch.innerCells.push_back(cell);
    }
    world.terrainFeatures.push_back(patch.box);
    world.patches.push_back(std::move(patch));
}

void repeatPattern(World& world, const Pattern& pattern) {
    // Anchors from 15 give 12 steps up to 565, those from 35 end at 585. Even there a meadow
    // shifted by 4 has its sixth row at 589 + 5 = 594, inside the world.
    for (int y = pattern.firstAnchor.y; y <= worldSize; y += patchSpacing) {
        for (int x = pattern.firstAnchor.x; x <= worldSize; x += patchSpacing) {
            layPatch(world, pattern, choosePatchCorner(world, pattern, {x, y}));
        }
    }
}

}  // namespace

void layTerrain(World& world) {
    paveCapital(world);
    for (const auto& city : data::greatCities) paveGreatCity(world, city);
    repeatPattern(world, {.ground = Ground::dryland,
                          .rows = {std::begin(data::drylandTiles), std::end(data::drylandTiles)},
                          .innerTile = 29,
                          .firstAnchor = {15, 15},
                          .handPlaced = data::drylandCorners});
    repeatPattern(world, {.ground = Ground::meadow,
                          .rows = {std::begin(data::meadowTiles), std::end(data::meadowTiles)},
                          .innerTile = 54,
                          .firstAnchor = {15, 35},
                          .handPlaced = data::meadowCorners});
}

}  // namespace worldgen
