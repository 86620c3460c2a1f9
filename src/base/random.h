#pragma once

#include <cstdint>

/// The cosmetic random generator. It is seeded from outside, so a run can be repeated exactly.
namespace rng {

void seed(std::uint64_t value);

/// From 0 up to, but not including, 1.
double fraction();

/// A whole number from `low` to `high`, both included; `low` when the range is empty.
int between(int low, int high);

double real(double low, double high);

/// One item of a list that is not empty.
template <class List>
const auto& pick(const List& list) {
    return list.at(between(0, static_cast<int>(list.size()) - 1));
}

}  // namespace rng
