/*
 * Steps a linear congruential generator whose modulus of 2^32 comes from unsigned wraparound.
 */
#include "game/rules/battleRandom.h"

namespace battleRandom {
namespace {

constexpr std::uint32_t multiplier = 1664525;
constexpr std::uint32_t increment = 1013904223;

}  // namespace

std::uint32_t Generator::randint() {
    state_ = state_ * multiplier + increment;
    return state_;
}

int Generator::randint(int highest) {
    // The remainder starts at 0, hence the 1: with `highest` 100, a state of 250 gives 51.
    return static_cast<int>(randint() % static_cast<std::uint32_t>(highest)) + 1;
}

}  // namespace battleRandom
