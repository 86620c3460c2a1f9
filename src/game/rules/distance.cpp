/*
 * Takes the root of the summed squares, so swapping the two points changes nothing.
 */
#include "game/rules/distance.h"

#include <cmath>

namespace logicMod {

double euclideanDistance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

}  // namespace logicMod
