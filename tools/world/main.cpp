#include <exception>
#include <iostream>

#include "modules.h"
#include "world.h"

namespace {

worldgen::World makeWorld() {
    worldgen::World world;
    placeBuildings(world);
    placeFixedScenery(world);
    layTerrain(world);
    placeRichAreas(world);
    placeLargeDecorations(world);
    scatterScenery(world);
    scatterSmallDecorations(world);
    return world;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: worldgen FOLDER\nWrites the world map's data modules into FOLDER.\n";
        return 2;
    }
    try {
        writeModules(makeWorld(), argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "worldgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
