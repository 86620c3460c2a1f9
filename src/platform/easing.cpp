#include "platform/easing.h"

#include <cmath>
#include <numbers>

namespace easing {

using std::numbers::pi;

double linear(double t) {
    return t;
}

double inQuad(double t) {
    return t * t;
}

double inCubic(double t) {
    return t * t * t;
}

double inQuart(double t) {
    return std::pow(t, 4);
}

double inQuint(double t) {
    return std::pow(t, 5);
}

double inExpo(double t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

double inSine(double t) {
    return t >= 1 ? 1 : 1 - std::cos(t * pi / 2);
}

double inCirc(double t) {
    return 1 - std::sqrt(1 - t * t);
}

double inBack(double t) {
    constexpr double overshoot = 1.70158;  // swings back by a tenth of the way
    return t * t * (t + overshoot * (t - 1));
}

double inElastic(double t) {
    constexpr double period = 0.3;
    return inExpo(t) * std::cos((t - 1) * 2 * pi / period);
}

double inBounce(double t) {
    // Four parabolic hops, each half as long and a quarter as high as the one nearer to the end.
    const double fromEnd = (1 - t) * 2.75;
    double peak = 0;
    double halfLength = 1;
    while (fromEnd > peak + halfLength && halfLength > 0.125) {
        peak += halfLength * 1.5;
        halfLength /= 2;
    }
    return halfLength * halfLength - (fromEnd - peak) * (fromEnd - peak);
}

}  // namespace easing
