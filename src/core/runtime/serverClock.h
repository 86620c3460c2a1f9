#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace serverClock {

/// The server's time in whole seconds, on the scale of `common::dateToSec`.
std::int64_t now();

/// The same as a date text.
std::string nowText();

/// The seconds from now to a date text of the server; 0 once it has passed, or for a text that is no date.
std::int64_t secondsUntil(std::string_view date);

}  // namespace serverClock

namespace rtUtils {

/// Sets the server clock from the server's time text.
void syncServerTime(std::string_view serverTime);

}  // namespace rtUtils
