#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "grid.h"

namespace worldgen {

// Chance as a pure function of the world's seed, a purpose and a cell. The world comes out the same on every
// machine, and a change to one step does not reshuffle the others.
class Chance {
public:
    explicit Chance(std::string_view purpose);

    // In [0, 1), unrelated from cell to cell.
    double roll(Cell cell) const;

    // From 0 to count - 1.
    int below(int count, Cell cell) const;

    // In [0, 1), rolling like hills that lie about `span` cells apart.
    double landscape(Cell cell, int span) const;

    // The cells in random order; the greater a cell's positive weight, the earlier it tends to come.
    std::vector<Cell> shuffled(const std::vector<Cell>& cells, const std::function<double(Cell)>& weight = {}) const;

private:
    double smooth(Cell cell, int span) const;

    std::uint64_t state_;
};

// The cells by increasing score; ties keep their order.
std::vector<Cell> sortedBy(const std::vector<Cell>& cells, const std::function<double(Cell)>& score);

}  // namespace worldgen
