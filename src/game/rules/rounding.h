#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

/// Rounding that gives the result decimal arithmetic would: a value that misses a whole number only by the error of
/// binary fractions counts as that number. Results stay far inside the range of the type, whatever comes in.
namespace logicMod {

std::int64_t roundDown(double value);
std::int64_t roundUp(double value);

/// The nearest value that an `int` holds.
int toInt(std::int64_t value);

/// value + 1, or value itself at the top of its type: the level or count after one that the server sent, to look up
/// or to show, whatever number it sent.
template <std::signed_integral Number>
Number plusOne(Number value) {
    return value == std::numeric_limits<Number>::max() ? value : value + 1;
}

/// value × (1 + percent / 100)
double raiseByPercent(double value, double percent);

/// value / (1 + percent / 100), rounded up: what a speed or thrift bonus leaves of a time or a cost.
/// A bonus of -100 % or less is ignored.
std::int64_t shortenByPercent(double value, double percent);

}  // namespace logicMod
