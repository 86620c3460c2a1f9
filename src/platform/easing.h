/*
 * Builds easing curves at compile time from the accelerating ones: `out` reverses a curve,
 * `joined` chains two, and the constants are plain function pointers to the resulting instances,
 * so a curve holds no state.
 */
#pragma once

/// Each maps the share of the time that has passed, 0 to 1, to the share of the way.
namespace easing {

using Curve = double (*)(double);

double linear(double t);

double inQuad(double t);
double inCubic(double t);
double inQuart(double t);
double inQuint(double t);
double inExpo(double t);
double inSine(double t);
double inCirc(double t);
double inBack(double t);
double inElastic(double t);
double inBounce(double t);

// Runs `in` backwards and upside down, so a slow start becomes a slow end: out<inQuad>(0.25) is 1
// - 0.75 * 0.75 = 0.4375. Where `in` dips below 0, as inBack does, the result overshoots 1.
template <Curve in>
double out(double t) {
    return 1 - in(1 - t);
}

// Squeezes each curve into half the time and half the way: joined<inQuad, outQuad>(0.75) is 0.5 +
// 0.75 / 2 = 0.875. The halves meet without a jump only if first(1) is 1 and second(0) is 0.
template <Curve first, Curve second>
double joined(double t) {
    return t < 0.5 ? first(2 * t) / 2 : 0.5 + second(2 * t - 1) / 2;
}

inline constexpr Curve outQuad = out<inQuad>;
inline constexpr Curve outCubic = out<inCubic>;
inline constexpr Curve outQuart = out<inQuart>;
inline constexpr Curve outQuint = out<inQuint>;
inline constexpr Curve outExpo = out<inExpo>;
inline constexpr Curve outSine = out<inSine>;
inline constexpr Curve outCirc = out<inCirc>;
inline constexpr Curve outBack = out<inBack>;
inline constexpr Curve outElastic = out<inElastic>;
inline constexpr Curve outBounce = out<inBounce>;

inline constexpr Curve inOutQuad = joined<inQuad, outQuad>;
inline constexpr Curve inOutCubic = joined<inCubic, outCubic>;
inline constexpr Curve inOutQuart = joined<inQuart, outQuart>;
inline constexpr Curve inOutQuint = joined<inQuint, outQuint>;
inline constexpr Curve inOutExpo = joined<inExpo, outExpo>;
inline constexpr Curve inOutSine = joined<inSine, outSine>;
inline constexpr Curve inOutCirc = joined<inCirc, outCirc>;
inline constexpr Curve inOutBack = joined<inBack, outBack>;
inline constexpr Curve inOutElastic = joined<inElastic, outElastic>;
inline constexpr Curve inOutBounce = joined<inBounce, outBounce>;

inline constexpr Curve outInQuad = joined<outQuad, inQuad>;
inline constexpr Curve outInCubic = joined<outCubic, inCubic>;
inline constexpr Curve outInExpo = joined<outExpo, inExpo>;
inline constexpr Curve outInSine = joined<outSine, inSine>;
inline constexpr Curve outInBack = joined<outBack, inBack>;

}  // namespace easing
