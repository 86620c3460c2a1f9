#pragma once

#include <cstdint>
#include <string>

namespace logicMod {

/// "1,234,567": rounded down, digits in threes.
std::string transNumToLong(double number);

/// "999", "1.16K", "12.3M": cut, never rounded.
std::string transNum(double number);

/// "1d1h1m1s", or only the two largest units ("1d1h") when not in full. Nothing left is "0m0s".
std::string transSecond(std::int64_t seconds, bool full = true);

}  // namespace logicMod
