/*
 * Builds, applies and inverts the affine transforms that place objects in their parents and on the
 * screen.
 */
#include "platform/geometry.h"

#include <numbers>

Matrix Matrix::placing(Point position, double xScale, double yScale, double degrees) {
    // Skips the trigonometry and keeps b and c at exactly 0 for anything unturned.
    if (degrees == 0) return {xScale, 0, 0, yScale, position.x, position.y};
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, position.x, position.y};
}

// Moves the centre and adds up how far each side reaches along each axis: a box of 100 by 40
// turned by 90 degrees gets half extents of 20 and 50. Absolute values keep min below max under
// mirrored scales.
Bounds Matrix::apply(const Bounds& bounds) const {
    const Point center = apply(bounds.center());
    const double halfWidth = (std::abs(a * bounds.width()) + std::abs(c * bounds.height())) / 2;
    const double halfHeight = (std::abs(b * bounds.width()) + std::abs(d * bounds.height())) / 2;
    return {center.x - halfWidth, center.y - halfHeight, center.x + halfWidth, center.y + halfHeight};
}

Matrix Matrix::inverse() const {
    constexpr double farAway = 1e9;
    const double determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, farAway, farAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}
