#include "data/scenery.h"

#include "chance.h"
#include "data/forts.h"
#include "world.h"

namespace worldgen {
namespace {

constexpr int minPerBlock = 380;
constexpr int maxPerBlock = 460;
constexpr double clumpChance = 0.35;  // of a cell beside other scenery being accepted
constexpr int highlandSpan = 18;
constexpr int kindSpan = 30;

// Crags and wooded hills each have their regions, and mingle where those meet.
int kindAt(Cell cell) {
    static const Chance chance("scenery kind");
    return 2 * chance.landscape(cell, kindSpan) + chance.roll(cell) < 1.5 ? data::crag : data::woodedHill;
}

// Scenery gathers along the winding lines where the landscape is at half height, like ranges of hills.
double highlandWeight(Cell cell) {
    static const Chance chance("highlands");
    const double distance = 12 * (chance.landscape(cell, highlandSpan) - 0.5);
    return 0.12 + 1 / (1 + 4 * distance * distance);
}

bool isOpen(const World& world, Cell cell) {
    if (world.scenery.has(cell) || world.richAreas.has(cell) || world.cityGround.has(cell)) return false;
    if (world.decorations.has(cell) || data::handPlacedStrip.contains(cell)) return false;

    // Scenery is tall and would crowd a building or a fort next to it.
    const Box surroundings = Box{cell}.grown(1);
    return !world.buildings.touches(surroundings) &&
           std::ranges::none_of(data::forts, [&](const auto& fort) { return surroundings.contains(fort.cell); });
}

void scatterOver(World& world, const Box& block) {
    const Chance clumping("scenery clump");
    const int wanted = minPerBlock + Chance("scenery count").below(maxPerBlock - minPerBlock + 1, block.corner);
    int count = world.scenery.countIn(block);
    for (const Cell cell : Chance("scenery").shuffled(block.cells(), highlandWeight)) {
        if (count >= wanted) return;
        if (!isOpen(world, cell)) continue;
        if (world.scenery.touches(Box{cell}.grown(1)) && clumping.roll(cell) >= clumpChance) continue;
        world.scenery.set(cell, kindAt(cell));
        ++count;
    }
}

}  // namespace

void placeFixedScenery(World& world) {
    // The map draws a fort on the scenery of its cell.
    for (const auto& fort : data::forts) world.scenery.set(fort.cell, kindAt(fort.cell));
    for (const auto& [cell, kind] : data::scenery) world.scenery.set(cell, kind);
}

void scatterScenery(World& world) {
    for (const Box& block : squaresOf(blockSize)) scatterOver(world, block);
}

}  // namespace worldgen
