/*
 * One linear congruential state serves all callers, so a seed fixes the draws that follow it.
 */
#include "game/battle/model/battleRandom.h"

namespace battleRandom {
namespace {

constexpr std::uint32_t multiplier = 1664525;
constexpr std::uint32_t increment = 1013904223;

std::uint32_t state = 1;

}  // namespace

void randomseed(std::int64_t seed) {
    state = static_cast<std::uint32_t>(seed);
}

std::uint32_t randint() {
    state = state * multiplier + increment;
    return state;
}

int randint(int highest) {
    // A state of 250 with 100 gives 50 + 1 = 51.
    return static_cast<int>(randint() % static_cast<std::uint32_t>(highest)) + 1;
}

}  // namespace battleRandom
