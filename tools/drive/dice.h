#pragma once

#include <cstddef>
#include <random>

namespace drive {

/// The monkey's own generator, so that its choices do not depend on how many numbers the client draws.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// From 0 to `count` - 1.
    std::size_t below(std::size_t count) { return engine_() % count; }
    double between(double low, double high) { return low + (high - low) * engine_() / std::mt19937::max(); }
    bool chance(double percent) { return between(0, 100) < percent; }

    template <class List>
    const auto& pick(const List& list) {
        return list[below(list.size())];
    }

private:
    std::mt19937 engine_;
};

}  // namespace drive
