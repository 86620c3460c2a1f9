/*
 * Provides the 1-based cell geometry of the world and the sparse layers that hold its contents.
 * Steps describe areas as boxes, walk their cells, and test or fill layers with them. Reading
 * through `has` tolerates cells beyond the edge, while `at` and `set` throw there, so a box may be
 * tested with a margin but must fit the world to be filled.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace worldgen {

inline constexpr int worldSize = 600;
inline constexpr int blockSize = 120;

// Both coordinates count from 1.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    constexpr Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Cell&) const = default;
};

template <class T>
struct Placed {
    Cell cell;
    T value;
};

struct Box {
    Cell corner;  // the smallest x and y
    int width = 1;
    int height = 1;

    constexpr bool contains(Cell cell) const {
        const Cell offset = cell - corner;
        return offset.x >= 0 && offset.x < width && offset.y >= 0 && offset.y < height;
    }

    // A negative margin shrinks the box around the same middle; it must leave a positive size,
    // because `cells` multiplies width by height to reserve memory.
    constexpr Box grown(int margin) const {
        return {corner - Cell{margin, margin}, width + 2 * margin, height + 2 * margin};
    }

    // Column by column.
    std::vector<Cell> cells() const {
        std::vector<Cell> result;
        result.reserve(static_cast<std::size_t>(width * height));
        for (int dx = 0; dx < width; ++dx) {
            for (int dy = 0; dy < height; ++dy) result.push_back(corner + Cell{dx, dy});
        }
        return result;
    }
};

inline constexpr Box wholeWorld{{1, 1}, worldSize, worldSize};

// The world cut into squares of the given side, row after row.
inline std::vector<Box> squaresOf(int side) {
    // The side should divide `worldSize`, or the last squares reach past the edge: 120 gives 5 by
    // 5 squares with corners at 1, 121, 241, 361 and 481.
    std::vector<Box> squares;
    for (int y = 1; y <= worldSize; y += side) {
        for (int x = 1; x <= worldSize; x += side) squares.push_back({{x, y}, side, side});
    }
    return squares;
}

// At most one value per cell. Cells outside the world read as empty and cannot be set.
template <class T>
class Layer {
public:
    // The bounds test must come first, because `indexOf` throws for outside cells.
    bool has(Cell cell) const { return wholeWorld.contains(cell) && values_[indexOf(cell)].has_value(); }
    // Throws for an empty cell too, so ask `has` first.
    const T& at(Cell cell) const { return values_[indexOf(cell)].value(); }
    void set(Cell cell, T value) { values_[indexOf(cell)] = value; }

    int countIn(const Box& box) const {
        return static_cast<int>(std::ranges::count_if(box.cells(), [this](Cell cell) { return has(cell); }));
    }

    bool touches(const Box& box) const { return countIn(box) > 0; }

private:
    static std::size_t indexOf(Cell cell) {
        if (!wholeWorld.contains(cell)) throw std::out_of_range("a cell lies outside the world");
        // Columns lie one after another: (1, 1) is 0, (1, 600) is 599 and (2, 1) is 600.
        return static_cast<std::size_t>((cell.x - 1) * worldSize + cell.y - 1);
    }

    // Parentheses make this a count of empty entries; braces could be read as a list holding one
    // value.
    std::vector<std::optional<T>> values_ = std::vector<std::optional<T>>(worldSize * worldSize);
};

}  // namespace worldgen
