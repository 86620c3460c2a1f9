#pragma once

#include <algorithm>
#include <cmath>

/// The design screen, in points. Everything is laid out on it and letterboxed into the window.
inline constexpr double SCREEN_W = 640;
inline constexpr double SCREEN_H = 1136;
inline constexpr double HALF_W = SCREEN_W / 2;
inline constexpr double HALF_H = SCREEN_H / 2;

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
    double length() const { return std::hypot(x, y); }
};

inline constexpr Point SCREEN_CENTER{HALF_W, HALF_H};

struct Size {
    double width = 0;
    double height = 0;
};

inline constexpr Size SCREEN_SIZE{SCREEN_W, SCREEN_H};

struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static Bounds centred(Size size) { return {-size.width / 2, -size.height / 2, size.width / 2, size.height / 2}; }

    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    Point center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    /// A point on an edge is inside.
    bool contains(Point point) const {
        return point.x >= xMin && point.x <= xMax && point.y >= yMin && point.y <= yMax;
    }
    bool overlaps(const Bounds& other) const {
        return xMin < other.xMax && other.xMin < xMax && yMin < other.yMax && other.yMin < yMax;
    }
    Bounds united(const Bounds& other) const {
        return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
                std::max(yMax, other.yMax)};
    }
    Bounds intersected(const Bounds& other) const {
        return {std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
                std::min(yMax, other.yMax)};
    }
};

inline constexpr Bounds SCREEN_BOUNDS{0, 0, SCREEN_W, SCREEN_H};

/// Channels run from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color rgb(double red, double green, double blue, double alpha = 1) {
        return {red / 255, green / 255, blue / 255, alpha};
    }
    static constexpr Color white(double alpha = 1) { return {1, 1, 1, alpha}; }
    static constexpr Color black(double alpha = 1) { return {0, 0, 0, alpha}; }
    bool operator==(const Color&) const = default;
};

/// An affine transform: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales, then turns clockwise by `degrees`, then moves.
    static Matrix placing(Point position, double xScale = 1, double yScale = 1, double degrees = 0);

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the transformed corners.
    Bounds apply(const Bounds& bounds) const;
    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// A transform that flattens everything has no inverse; the result then sends every point far away.
    Matrix inverse() const;
};
