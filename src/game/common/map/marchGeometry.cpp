/*
 * Turns a march's status and its end points on the screen into a direction, an angle, a compass
 * heading and a place for its footprints. No state is kept between calls. Screen y grows
 * downwards, which is why the angles run clockwise.
 */
#include "game/common/map/marchGeometry.h"

#include <numbers>

#include "game/world/model/marchArithmetic.h"

namespace marchGeometry {

using enum enums::fightStatus;

Direction marchDirection(enums::fightStatus status) {
    switch (status) {
        case MARCH:
        case GO_DEFEND:
        case GO_SPY:
        case DUNGEON_MARCH_NPC:
        case DUNGEON_GO_SPY:
        case ATK_ROLE:
        case DEFEND_FRIEND:
        case WORLD_BOSS_MARCH:
        case WORLD_BOSS_ATTACKING:
            return Direction::ahead;
        default:
            // A status that is neither listed above nor homeward gives none.
            return logicMod::isHomewardStatus(status) ? Direction::back : Direction::none;
    }
}

bool isSpyStatus(enums::fightStatus status) {
    return status == GO_SPY || status == SPY_RETURN || status == SPY_CALL_BACK || status == DUNGEON_GO_SPY ||
           status == DUNGEON_SPY_RETURN || status == DUNGEON_SPY_RECALL_RETURN;
}

int lineAngle(Point from, Point to) {
    // Handled first, because the slope below divides by the difference in x.
    if (from.x == to.x) return to.y < from.y ? 270 : 90;
    const double degrees = std::atan((to.y - from.y) / (to.x - from.x)) * 180 / std::numbers::pi;
    // The arctangent is the same for a line and its reverse: from (0, 0) to (-10, 10) it gives
    // -45, and the added 180 makes 135.
    return static_cast<int>(std::floor(degrees)) + (to.x < from.x ? 180 : 0);
}

Bearing bearingOf(Point home, Point target, Direction direction) {
    constexpr int headings = 8;
    const int angle = (lineAngle(home, target) + 360) % 360;
    // The diagonal headings take 31 degrees each, the straight ones the other 59.
    const int inQuadrant = angle % 90;
    // At 350 degrees the quadrant is 3 with 80 left over, so steps is 6 + 2 = 8. That wraps round
    // to heading right, with a tilt of 350 - 360 = -10. The way back turns the heading by 4 and
    // keeps the tilt.
    const int steps = angle / 90 * 2 + (inQuadrant < 30 ? 0 : inQuadrant <= 60 ? 1 : 2);
    const int turn = direction == Direction::back ? headings / 2 : 0;
    return {static_cast<Heading>((steps + turn) % headings), angle - steps * 45};
}

int footprintCount(double lineLength) {
    // Rounds up: a line of 100 gets 3 footprints, one of no length gets none.
    return static_cast<int>(std::ceil(std::min(lineLength, Point{SCREEN_W, SCREEN_H}.length()) / footprintSpacing));
}

Point stripStart(Point from, Point to, Point strip) {
    if (SCREEN_BOUNDS.contains(from)) return from;

    const Point line = to - from;
    const Point endingAtTarget = to - strip;
    bool entersFromAbove = from.y <= 0;
    if (from.x <= 0 || from.x >= SCREEN_W) {
        const bool isLeft = from.x <= 0;
        const double edgeX = isLeft ? 0 : SCREEN_W;
        // Where the line crosses the side edge: from (-100, 50) along (200, 100) that is y = 100.
        // A crossing above or below the screen means that the line can only come in through the
        // top or bottom.
        const double edgeY = line.x == 0 ? from.y : from.y + (edgeX - from.x) * line.y / line.x;
        if (edgeY > 0 && edgeY < SCREEN_H) {
            const bool endsShortOfSide = isLeft ? to.x < SCREEN_W : to.x > 0;
            const bool endsShortOfTopOrBottom = (to.y > 0 && line.y <= 0) || (to.y < SCREEN_H && line.y >= 0);
            if (endsShortOfSide && endsShortOfTopOrBottom) return endingAtTarget;
            const bool leadsAway = isLeft ? line.x <= 0 : line.x >= 0;
            return leadsAway ? from : Point{edgeX, edgeY};
        }
        entersFromAbove = edgeY <= 0;
    }
    if (entersFromAbove ? to.y < SCREEN_H : to.y > 0) return endingAtTarget;
    const double edgeY = entersFromAbove ? 0 : SCREEN_H;
    return {line.y == 0 ? from.x : from.x + (edgeY - from.y) * line.x / line.y, edgeY};
}

}  // namespace marchGeometry
