/*
 * Stamps ready-cut building pictures into the buildings layer, one piece per cell, and adds one
 * overview-map mark for each city; landmarks get none. The piece tables are indexed by row and
 * then column, so an offset is looked up as [dy][dx]. Nothing here looks for free room, since this
 * step fills the layer that later steps test.
 */
#include "data/buildings.h"

#include "world.h"

namespace worldgen {
namespace {

enum CityMark { capitalMark = 1, greatCityMark = 2, smallCityMark = 3 };

constexpr int noDialog = 0;

void placeCapital(World& world) {
    const auto [id, corner] = data::capital;
    for (const Cell cell : Box{corner, 16, 16}.cells()) {
        const auto [dx, dy] = cell - corner;
        world.buildings.set(cell, {id, cell == data::capitalGate ? id : noDialog, data::capitalPieces[dy][dx]});
    }
    world.cityMarks.push_back({data::capitalCentre, capitalMark});
}

void placeGreatCity(World& world, const data::Site& city) {
    const Box footprint{city.corner, 6, 6};
    // Shrinking 6x6 by 2 leaves the middle 2x2: a city at (10, 10) has its dialog on (12, 12) to
    // (13, 13) and its mark on (12, 12).
    const Box centre = footprint.grown(-2);
    for (const Cell cell : footprint.cells()) {
        const auto [dx, dy] = cell - city.corner;
        const int dialogId = centre.contains(cell) ? city.objectId : noDialog;
        world.buildings.set(cell, {city.objectId, dialogId, data::greatCityPieces[dy][dx]});
    }
    world.cityMarks.push_back({centre.corner, greatCityMark});
}

// One picture cut into pieces that are numbered row after row, starting with `first`.
void placePicture(World& world, const Box& footprint, BuildingPiece first) {
    for (const Cell cell : footprint.cells()) {
        const auto [dx, dy] = cell - footprint.corner;
        // Numbering follows the offset, not the column-wise visiting order: in a 4x4 picture
        // starting at 100, offset (1, 2) gets 100 + 4 * 2 + 1 = 109.
        world.buildings.set(cell, {first.objectId, first.dialogId, first.imageId + footprint.width * dy + dx});
    }
}

}  // namespace

void placeBuildings(World& world) {
    placeCapital(world);
    for (const auto& city : data::greatCities) placeGreatCity(world, city);
    for (const auto& landmark : data::landmarks) {
        placePicture(world, {landmark.corner, 4, 4}, {landmark.objectId, noDialog, data::firstLandmarkPiece});
    }
    for (const auto& city : data::smallCities) {
        placePicture(world, {city.corner, 2, 2}, {city.objectId, city.objectId, city.firstPiece});
        world.cityMarks.push_back({city.corner, smallCityMark});
    }
}

}  // namespace worldgen
