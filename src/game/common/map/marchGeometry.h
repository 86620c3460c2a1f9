#pragma once

#include "core/enums/march.h"
#include "platform/geometry.h"

/// How a march lies on the screen.
namespace marchGeometry {

inline constexpr double footprintSpacing = 45;

/// `ahead` runs from home to the target.
enum class Direction { none, ahead, back };

Direction marchDirection(enums::fightStatus status);
bool isSpyStatus(enums::fightStatus status);

/// Whole degrees from -90 to 270, clockwise from the right. A line of no length points down.
int lineAngle(Point from, Point to);

/// Clockwise, 45 degrees apart.
enum class Heading { right, rightDown, down, leftDown, left, leftUp, up, rightUp };

struct Bearing {
    Heading heading{};
    /// The degrees by which the line lies clockwise of the heading.
    int tilt = 0;

    bool operator==(const Bearing&) const = default;
};

Bearing bearingOf(Point home, Point target, Direction direction);

/// As many as the line holds, but no more than cross the screen.
int footprintCount(double lineLength);
/// Where the strip of footprints starts, so that it covers the part of the line that can be seen.
Point stripStart(Point from, Point to, Point strip);

}  // namespace marchGeometry
