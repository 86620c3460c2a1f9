#pragma once

#include <cmath>
#include <span>

#include "base/time.h"

/// What the carousel and the page strip share. An offset is positive when the finger has moved left.
namespace myWidget::paging {

/// The pages that a release turns: a drag of half a step has already brought another page nearest.
inline int flick(double offset, double step) {
    constexpr double shortestFlick = 40;
    if (std::abs(offset) <= shortestFlick || std::abs(offset) >= step / 2) return 0;
    return offset > 0 ? 1 : -1;
}

inline Millis glideTime(double shift, double step) {
    return Millis(1600 * std::abs(shift) / step);
}

/// Interpolates in the values at 0, 1, 2… steps, of which there is at least one.
inline double valueAt(std::span<const double> values, double steps) {
    const auto whole = static_cast<std::size_t>(steps);
    return whole + 1 >= values.size() ? values.back() : std::lerp(values[whole], values[whole + 1], steps - whole);
}

}  // namespace myWidget::paging
