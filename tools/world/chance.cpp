#include "chance.h"

#include <algorithm>

namespace worldgen {
namespace {

// Servers place their points around this world's scenery, so another seed is another world.
constexpr std::uint64_t worldSeed = 0x4a69616e676875;

// One step of SplitMix64.
std::uint64_t mix(std::uint64_t state, int input) {
    state += 0x9e3779b97f4a7c15 + static_cast<std::uint64_t>(input);
    state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
    state = (state ^ (state >> 27)) * 0x94d049bb133111eb;
    return state ^ (state >> 31);
}

double blend(double from, double to, double share) {
    return from + (to - from) * share * share * (3 - 2 * share);
}

}  // namespace

Chance::Chance(std::string_view purpose) : state_(worldSeed) {
    for (const char letter : purpose) state_ = mix(state_, letter);
}

double Chance::roll(Cell cell) const {
    return static_cast<double>(mix(mix(state_, cell.x), cell.y) >> 11) * 0x1p-53;
}

int Chance::below(int count, Cell cell) const {
    return static_cast<int>(roll(cell) * count);
}

double Chance::landscape(Cell cell, int span) const {
    // The finer octave is slanted, which hides the lattice that both are built on.
    const Cell slanted{cell.x + cell.y + worldSize, cell.x - cell.y + 2 * worldSize};
    return 0.6 * smooth(cell, span) + 0.4 * smooth(slanted, span * 2 / 3);
}

double Chance::smooth(Cell cell, int span) const {
    // Lattice points are rolled at negative coordinates, apart from the rolls of the world's own cells.
    const auto lattice = [&](int dx, int dy) { return roll({-(cell.x / span + dx), -(cell.y / span + dy)}); };
    const double across = static_cast<double>(cell.x % span) / span;
    const double down = static_cast<double>(cell.y % span) / span;
    return blend(blend(lattice(0, 0), lattice(1, 0), across), blend(lattice(0, 1), lattice(1, 1), across), down);
}

std::vector<Cell> Chance::shuffled(const std::vector<Cell>& cells, const std::function<double(Cell)>& weight) const {
    return sortedBy(cells, [&](Cell cell) { return weight ? roll(cell) / weight(cell) : roll(cell); });
}

std::vector<Cell> sortedBy(const std::vector<Cell>& cells, const std::function<double(Cell)>& score) {
    std::vector<Placed<double>> scored;
    scored.reserve(cells.size());
    for (const Cell cell : cells) scored.push_back({cell, score(cell)});
    std::ranges::stable_sort(scored, {}, &Placed<double>::value);

    std::vector<Cell> sorted;
    sorted.reserve(cells.size());
    for (const auto& entry : scored) sorted.push_back(entry.cell);
    return sorted;
}

}  // namespace worldgen
