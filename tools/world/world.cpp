/*
 * Runs the steps on one empty world; their order matters because later steps test layers that
 * earlier ones filled.
 */
#include "world.h"

namespace worldgen {

World makeWorld() {
    World world;
    placeBuildings(world);
    placeFixedScenery(world);
    layTerrain(world);
    placeRichAreas(world);
    placeLargeDecorations(world);
    scatterScenery(world);
    scatterSmallDecorations(world);
    return world;
}

}  // namespace worldgen
