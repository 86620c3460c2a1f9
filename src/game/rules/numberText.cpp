/*
 * Formats amounts and durations for display. Short amounts are first cut to whole hundredths, so
 * their digits come from integers and show no floating-point tail.
 */
#include "game/rules/numberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "core/common/numbers.h"
#include "game/rules/rounding.h"

namespace logicMod {
namespace {

constexpr std::int64_t minute = 60;
constexpr std::int64_t hour = 60 * minute;
constexpr std::int64_t day = 24 * hour;

std::string hundredthsText(std::int64_t hundredths) {
    // The sign is written apart, because -50 / 100 is 0 and would lose it: -50 gives "-0.50", then
    // "-0.5".
    const auto size = std::abs(hundredths);
    auto text = fmt::format("{}{}.{:02}", hundredths < 0 ? "-" : "", size / 100, size % 100);
    // Zeros go before the point does: "100.00" becomes "100." and then "100", so the zeros of the
    // whole part stay.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Three digits at most, unless the whole part alone has more.
std::string threeDigits(double number, double unit) {
    const auto hundredths = roundDown(number * 100 / unit);
    // 12345 in thousands is 1234 hundredths, cut by step 10 to 1230: "12.3". 999999 gives "999",
    // not "1000".
    const int step = hundredths >= 10000 ? 100 : hundredths >= 1000 ? 10 : 1;
    return hundredthsText(hundredths - hundredths % step);
}

}  // namespace

std::string transNumToLong(double number) {
    return common::groupDigits(roundDown(number));
}

std::string transNum(double number) {
    if (number >= 1e6) return threeDigits(number, 1e6) + "M";
    if (number >= 1e3) return threeDigits(number, 1e3) + "K";
    // Negative numbers also end here, so -5000 stays "-5000" without a unit.
    return hundredthsText(roundDown(number * 100));
}

std::string transSecond(std::int64_t seconds, bool full) {
    // A time already past counts as 0.
    const auto total = std::max<std::int64_t>(seconds, 0);
    const auto d = total / day;
    const auto h = total % day / hour;
    const auto m = total % hour / minute;
    const auto s = total % minute;
    if (d > 0) return full ? fmt::format("{}d{}h{}m{}s", d, h, m, s) : fmt::format("{}d{}h", d, h);
    if (h > 0) return full ? fmt::format("{}h{}m{}s", h, m, s) : fmt::format("{}h{}m", h, m);
    return fmt::format("{}m{}s", m, s);
}

}  // namespace logicMod
