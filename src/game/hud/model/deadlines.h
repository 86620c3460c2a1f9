#pragma once

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"

namespace deadlines {

/// How often the outcome of one march is asked for.
inline constexpr int maxAsks = 10;

/// Negative once the date has passed.
inline std::int64_t secondsLeft(std::string_view date) {
    return common::dateToSec(date) - serverClock::now();
}

/// Counts one more question about a march, unless it has had them all.
template <class March>
bool takeAsk(March& march) {
    if (march.askNum >= maxAsks) return false;
    ++march.askNum;
    return true;
}

}  // namespace deadlines
