#pragma once

#include <cstdint>

namespace standin {

/// Numbers that follow from a seed alone, the same on every machine, so that a made-up world stays the same between
/// runs.
class Seeded {
public:
    explicit Seeded(std::uint64_t seed) : state_(seed) {}

    /// From 0 to `bound` - 1.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
    /// From `low` to `high`, both included.
    int from(int low, int high) { return low + below(high - low + 1); }
    /// From `low` up to `high`.
    double between(double low, double high) {
        constexpr double scale = 1.0 / static_cast<double>(std::uint64_t{1} << 53);
        return low + (high - low) * static_cast<double>(next() >> 11) * scale;
    }

private:
    std::uint64_t next() {
        std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15ULL;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
        return mixed ^ (mixed >> 31);
    }

    std::uint64_t state_;
};

}  // namespace standin
