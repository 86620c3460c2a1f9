/*
 * Cuts and groups numbers for display, draws chances and passes on the platform's name.
 */
#include "core/common/numbers.h"

#include <cmath>

#include "base/random.h"
#include "platform/device.h"

namespace common {

double getNumFormPrecision(double number, int digits) {
    if (number == std::trunc(number)) return number;
    // 0.29 * 100 comes out just below 29, which must not lose a digit.
    constexpr double slack = 1e-9;
    const double scale = std::pow(10.0, digits);
    return std::trunc(number * scale + std::copysign(slack, number)) / scale;
}

std::string groupDigits(std::int64_t number) {
    auto text = std::to_string(number);
    const std::size_t sign = number < 0 ? 1 : 0;
    // Works from the right and stops before the sign: "-123456" gets one comma, at 4, and becomes
    // "-123,456".
    for (auto end = text.size(); end > sign + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

bool probability(double percent) {
    // 2.5 percent wins on draws up to 250 of 10000.
    return percent >= 100 || rng::between(1, 10000) <= percent * 100;
}

std::string deviceOS() {
    return device::platformName();
}

}  // namespace common
