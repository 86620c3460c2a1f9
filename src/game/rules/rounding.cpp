/*
 * Rounds by first snapping a value to the whole number it almost equals, then taking floor or
 * ceil.
 */
#include "game/rules/rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace logicMod {
namespace {

constexpr double largest = 9e15;
constexpr double relativeError = 2e-15;

// 110.00000000000001 becomes 110, so roundUp does not give 111.
double withoutBinaryError(double value) {
    // NaN must go first, since clamp would let it through to the integer cast, which is undefined
    // for it.
    if (std::isnan(value)) return 0;
    value = std::clamp(value, -largest, largest);
    const double whole = std::round(value);
    return std::abs(value - whole) <= relativeError * std::abs(whole) ? whole : value;
}

}  // namespace

std::int64_t roundDown(double value) {
    return static_cast<std::int64_t>(std::floor(withoutBinaryError(value)));
}

std::int64_t roundUp(double value) {
    return static_cast<std::int64_t>(std::ceil(withoutBinaryError(value)));
}

int toInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

double raiseByPercent(double value, double percent) {
    return value * (100 + percent) / 100;
}

std::int64_t shortenByPercent(double value, double percent) {
    // A time of 100 with a bonus of 25 gives 10000 / 125 = 80.
    return roundUp(percent > -100 ? value * 100 / (100 + percent) : value);
}

}  // namespace logicMod
