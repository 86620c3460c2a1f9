#pragma once

#include <cstdint>

namespace battleRandom {

/// The seeded generator of the battle rules. It must match the server's draw for draw, so each fight has its own.
class Generator {
public:
    void randomseed(std::int64_t seed = 1) { state_ = static_cast<std::uint32_t>(seed); }

    /// Advances the generator and returns its new state.
    std::uint32_t randint();
    /// Advances the generator and returns a whole number from 1 to `highest`, which must be positive.
    int randint(int highest);

private:
    std::uint32_t state_ = 1;
};

}  // namespace battleRandom
