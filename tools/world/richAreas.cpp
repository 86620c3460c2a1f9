/*
 * Gives each 20x20 square of the world one 6x6 area of a resource kind, and marks it for the
 * overview map. A hand-placed corner inside the square wins without a room check; otherwise the
 * first shuffled corner with room is taken.
 */
#include "data/richAreas.h"

#include "chance.h"
#include "data/decorations.h"
#include "world.h"

namespace worldgen {
namespace {

constexpr int squareSide = 20;
constexpr int areaSide = 6;
constexpr int minOffset = 2;
// An area at offset 14 covers offsets 14 to 19, the last of its square, so areas never overlap
// those of neighbouring squares.
constexpr int maxOffset = 14;

// A rich cell hides whatever else is fixed on it, and mines should not lean against a wall either.
bool hasRoom(const World& world, const Box& area) {
    const Box surroundings = area.grown(1);
    // Forts need no test of their own, as `placeFixedScenery` has put scenery on their cells. The
    // fixed decorations are read from their table because their layer is filled later.
    return !world.buildings.touches(surroundings) && !world.scenery.touches(surroundings) &&
           !world.cityGround.touches(area) &&
           std::ranges::none_of(data::decorations, [&](const auto& row) { return area.contains(row.cell); });
}

Box chooseArea(const World& world, const Box& square) {
    for (const Cell corner : data::richCorners) {
        if (square.contains(corner)) return {corner, areaSide, areaSide};
    }
    const int choices = maxOffset - minOffset + 1;
    const Box corners{square.corner + Cell{minOffset, minOffset}, choices, choices};
    for (const Cell corner : Chance("rich area").shuffled(corners.cells())) {
        const Box area{corner, areaSide, areaSide};
        if (hasRoom(world, area)) return area;
    }
    throw std::runtime_error("no room for a resource-rich area");
}

}  // namespace

void placeRichAreas(World& world) {
    for (const Box& square : squaresOf(squareSide)) {
        // The number of marks so far serves as the square's index, which works because each square
        // adds exactly one.
        const int kind = data::richKindCycle[world.resourceMarks.size() % std::size(data::richKindCycle)];
        const Box area = chooseArea(world, square);
        for (const Cell cell : area.cells()) world.richAreas.set(cell, kind);
        world.resourceMarks.push_back({area.grown(-2).corner, kind});
    }
}

}  // namespace worldgen
