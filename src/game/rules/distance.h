#pragma once

/// The straight distance between two tiles, which marches and the trials' armies take.
namespace logicMod {

double euclideanDistance(double x1, double y1, double x2, double y2);

}  // namespace logicMod
