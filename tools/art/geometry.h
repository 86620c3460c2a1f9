#pragma once

#include <fmt/core.h>

#include <numbers>
#include <string>
#include <vector>

namespace art {

constexpr double tau = 2 * std::numbers::pi;

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// Degrees run clockwise from the right, as on the screen.
Point polar(double radius, double degrees);
/// A sine with a period of 1.
double wave(double turns);
/// Rises from 0 to 1 and falls back as `share` goes from 0 to 1; 0 outside.
double swell(double share);
double fraction(double value);

/// SVG path data. These are what the canvas draws, clips and masks with.
using Path = std::string;

template <typename... Numbers>
Path pathOf(fmt::format_string<Numbers...> pattern, Numbers&&... numbers) {
    return fmt::format(pattern, std::forward<Numbers>(numbers)...);
}

Path box(double x, double y, double width, double height, double radius = 0);
Path oval(Point centre, double radiusX, double radiusY);
Path polyline(const std::vector<Point>& points);
Path polygon(const std::vector<Point>& points);
/// A smooth open line through the points.
Path curve(const std::vector<Point>& points);
/// A smooth closed shape through the points.
Path blob(const std::vector<Point>& points);
/// A limb, tail or brush stroke along the spine; the half-widths are spread evenly along it.
Path taper(const std::vector<Point>& spine, const std::vector<double>& halfWidths);
Path star(Point centre, int points, double outerRadius, double innerRadius, double degrees = -90);

}  // namespace art

/// A point prints as "x y", ready for path data.
template <>
struct fmt::formatter<art::Point> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(art::Point point, format_context& context) const {
        const auto rounded = [](double value) { return static_cast<double>(static_cast<long>(value * 100)) / 100; };
        return fmt::format_to(context.out(), "{} {}", rounded(point.x), rounded(point.y));
    }
};
