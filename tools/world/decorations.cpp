#include "data/decorations.h"

#include <span>

#include "chance.h"
#include "world.h"

namespace worldgen {
namespace {

constexpr int minPerBlock = 2550;
constexpr int maxPerBlock = 2600;
constexpr double groupChance = 0.52;  // of a patch carrying a group of large pieces
constexpr int groupSize = 3;
constexpr int thicketSpan = 9;
constexpr int climateSpan = 24;

void placeGroup(World& world, const Patch& patch) {
    const std::span<const int> pieces =
        patch.ground == Ground::dryland ? data::drylandDecorations : data::meadowDecorations;
    const Chance pieceChance("large decoration");

    // The cells nearest to a random one of the patch keep the group together; a blank closes it.
    const Cell heart = Chance("group heart").shuffled(patch.innerCells).front();
    const auto cells = sortedBy(patch.innerCells, [&](Cell cell) {
        const auto [dx, dy] = cell - heart;
        return dx * dx + dy * dy;
    });
    for (const Cell cell : std::span(cells).first(groupSize)) {
        const int piece = pieceChance.below(static_cast<int>(pieces.size()), cell);
        world.decorations.set(cell, pieces[static_cast<std::size_t>(piece)]);
    }
    world.decorations.set(cells.at(groupSize), data::blankDecoration);
}

// Thickets and clearings, with no stretch left wholly bare.
double thicketWeight(Cell cell) {
    static const Chance chance("thickets");
    const double height = chance.landscape(cell, thicketSpan);
    return 0.08 + height * height;
}

double lushness(Cell cell) {
    static const Chance chance("climate");
    return chance.landscape(cell, climateSpan) + 0.6 * chance.roll(cell);
}

std::vector<Cell> chooseSmallCells(const World& world, const Box& block) {
    const int wanted = minPerBlock + Chance("decoration count").below(maxPerBlock - minPerBlock + 1, block.corner);
    auto cells = block.cells();
    std::erase_if(cells, [&](Cell cell) { return world.terrain.has(cell); });
    cells = Chance("small decoration").shuffled(cells, thicketWeight);
    cells.resize(static_cast<std::size_t>(wanted - world.decorations.countIn(block)));
    return cells;
}

}  // namespace

void placeLargeDecorations(World& world) {
    for (const auto& [cell, id] : data::decorations) world.decorations.set(cell, id);
    const Chance chance("decoration group");
    for (const Patch& patch : world.patches) {
        if (chance.roll(patch.box.corner) < groupChance && !world.decorations.touches(patch.box)) {
            placeGroup(world, patch);
        }
    }
}

void scatterSmallDecorations(World& world) {
    std::vector<Cell> cells;
    for (const Box& block : squaresOf(blockSize)) {
        const auto chosen = chooseSmallCells(world, block);
        cells.insert(cells.end(), chosen.begin(), chosen.end());
    }
    // Dealing the pieces out by rank gives each an equal share of the world, yet each region its own character.
    cells = sortedBy(cells, lushness);
    for (std::size_t rank = 0; rank < cells.size(); ++rank) {
        world.decorations.set(cells[rank],
                              data::smallDecorations[rank * std::size(data::smallDecorations) / cells.size()]);
    }
}

}  // namespace worldgen
