#pragma once

#include <vector>

#include "grid.h"

namespace worldgen {

enum Direction { asDrawn = 1, upsideDown = 2, mirrored = 3, halfTurn = 4 };

struct Tile {
    int id = 0;
    int direction = asDrawn;
};

struct BuildingPiece {
    int objectId = 0;
    int dialogId = 0;  // 0: a tap shows the object's warning instead of its dialog
    int imageId = 0;
};

enum class Ground { dryland, meadow };

// One placement of a ground pattern.
struct Patch {
    Ground ground;
    Box box;
    std::vector<Cell> innerCells;  // those that show the pattern's full tile rather than a piece of its edge
};

struct World {
    Layer<BuildingPiece> buildings;
    Layer<Tile> terrain;
    Layer<int> richAreas;
    Layer<int> scenery;
    Layer<int> decorations;

    Layer<bool> cityGround;  // the paved part of the terrain
    std::vector<Patch> patches;
    std::vector<Box> terrainFeatures;        // in the order laid: the capital's ground, the frames, the patches
    std::vector<Placed<int>> cityMarks;      // for the overview map, by picture
    std::vector<Placed<int>> resourceMarks;  // for the overview map, by resource kind
};

World makeWorld();

// The steps of making a world, in their order: each keeps out of the way of those before it.
void placeBuildings(World& world);
void placeFixedScenery(World& world);
void layTerrain(World& world);
void placeRichAreas(World& world);
void placeLargeDecorations(World& world);
void scatterScenery(World& world);
void scatterSmallDecorations(World& world);

}  // namespace worldgen
