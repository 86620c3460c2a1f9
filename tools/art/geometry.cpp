/*
 * Builds SVG path strings out of points and numbers, along with small helpers for angles, waves
 * and fractions. The smooth shapes share one spline that omits its opening move, so curve, blob
 * and taper can put their own start before it or join it to another edge. Points are printed by
 * the formatter in the header, which cuts coordinates to hundredths.
 */
#include "geometry.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

/// Catmull-Rom segments, without the opening move.
Path spline(const std::vector<Point>& points, bool closed) {
    const int count = static_cast<int>(points.size());
    // Neighbours beyond the ends wrap round in a closed shape and repeat the end point in an open
    // one. With five points, index -1 gives 4 or 0.
    const auto at = [&](int index) {
        return points[static_cast<std::size_t>(closed ? (index + count) % count : std::clamp(index, 0, count - 1))];
    };
    Path path;
    for (int index = 0; index < (closed ? count : count - 1); ++index) {
        // Control points lie a sixth of the neighbours' distance away: through x = 0, 6, 12 the
        // second segment has its controls at 8 and 11.
        path += pathOf("C{} {} {}", at(index) + (at(index + 1) - at(index - 1)) * (1.0 / 6),
                       at(index + 1) - (at(index + 2) - at(index)) * (1.0 / 6), at(index + 1));
    }
    return path;
}

double sample(const std::vector<double>& values, double share) {
    const double position = share * static_cast<double>(values.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return std::lerp(values[index], values[std::min(index + 1, values.size() - 1)], fraction(position));
}

}  // namespace

Point polar(double radius, double degrees) {
    return {radius * std::cos(degrees * tau / 360), radius * std::sin(degrees * tau / 360)};
}

double wave(double turns) {
    return std::sin(turns * tau);
}

double swell(double share) {
    return share <= 0 || share >= 1 ? 0 : wave(share / 2);
}

double fraction(double value) {
    // Rounding down keeps negatives in range: -0.25 gives 0.75.
    return value - std::floor(value);
}

Path box(double x, double y, double width, double height, double radius) {
    // Capped at half of each side so that the corner arcs cannot overlap.
    const double r = std::min({radius, width / 2, height / 2});
    if (r <= 0) {
        return pathOf("M{} {}h{}v{}h{}Z", x, y, width, height, -width);
    }
    return pathOf(
        "M{0} {1}h{2}a{4} {4} 0 0 1 {4} {4}v{3}a{4} {4} 0 0 1 {5} {4}h{6}a{4} {4} 0 0 1 {5} {5}v{7}"
        "a{4} {4} 0 0 1 {4} {5}Z",
        x + r, y, width - 2 * r, height - 2 * r, r, -r, 2 * r - width, 2 * r - height);
}

Path oval(Point centre, double radiusX, double radiusY) {
    // Two half arcs, because SVG drops an arc whose ends coincide.
    return pathOf("M{0}A{1} 0 1 1 {2}A{1} 0 1 1 {0}Z", centre - Point{radiusX, 0}, Point{radiusX, radiusY},
                  centre + Point{radiusX, 0});
}

Path polyline(const std::vector<Point>& points) {
    Path path;
    for (Point point : points) {
        path += pathOf("{}{}", path.empty() ? 'M' : 'L', point);
    }
    return path;
}

Path polygon(const std::vector<Point>& points) {
    return polyline(points) + "Z";
}

Path curve(const std::vector<Point>& points) {
    return pathOf("M{}{}", points.front(), spline(points, false));
}

Path blob(const std::vector<Point>& points) {
    return pathOf("M{}{}Z", points.front(), spline(points, true));
}

// Needs at least two spine points, since the shares divide by last.
Path taper(const std::vector<Point>& spine, const std::vector<double>& halfWidths) {
    std::vector<Point> left;
    std::vector<Point> right;
    const std::size_t last = spine.size() - 1;
    for (std::size_t index = 0; index <= last; ++index) {
        const Point along = spine[std::min(index + 1, last)] - spine[index > 0 ? index - 1 : 0];
        const double half = sample(halfWidths, static_cast<double>(index) / static_cast<double>(last));
        // The perpendicular, scaled to the half-width; the lower bound avoids dividing by zero
        // where spine points coincide.
        const Point across = Point{-along.y, along.x} * (half / std::max(1e-6, std::hypot(along.x, along.y)));
        left.push_back(spine[index] + across);
        // Prepending reverses this side, so the outline runs out along one edge and back along the
        // other.
        right.insert(right.begin(), spine[index] - across);
    }
    return pathOf("{}L{}{}Z", curve(left), right.front(), spline(right, false));
}

Path star(Point centre, int points, double outerRadius, double innerRadius, double degrees) {
    std::vector<Point> corners;
    for (int corner = 0; corner < 2 * points; ++corner) {
        corners.push_back(centre +
                          polar(corner % 2 == 0 ? outerRadius : innerRadius, degrees + 180.0 * corner / points));
    }
    return polygon(corners);
}

}  // namespace art
