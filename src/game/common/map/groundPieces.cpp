/*
 * Builds terrain, decoration and fog as single pictures whose numbers select the frame, terrain
 * and fog being scaled to the world's tile size.
 */
#include "game/common/map/groundPieces.h"

#include "core/tables/clientSetting.h"
#include "game/common/map/mapArt.h"
#include "ui/media/imageMod.h"

void TerrainPiece::build(int tileId) {
    constexpr int firstTerrainId = 13;
    // Id 12 gives "tile12" and id 13 gives "terrain13".
    const std::string series = tileId < firstTerrainId ? "tile" : "terrain";
    readsShrunkCopies = true;
    imageMod::create(this, series, 1, series + std::to_string(tileId));
}

void TerrainPiece::setDirection(int direction) {
    const double scale = clientSetting->world.scaleNum;
    // A negative scale flips the picture. Both axes are set on each call, so a reused piece loses
    // its former flip.
    setScale(direction == 3 || direction == 4 ? -scale : scale, direction == 2 || direction == 4 ? -scale : scale);
}

void DecoratePiece::build(int decorationId) {
    readsShrunkCopies = true;
    imageMod::create(this, "decorate", 1, "decorate" + std::to_string(decorationId));
}

void FogPiece::build(int) {
    readsShrunkCopies = true;
    imageMod::create(this, mapArt::fog)->setScale(clientSetting->world.scaleNum);
}
