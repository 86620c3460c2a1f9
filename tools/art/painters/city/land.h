#pragma once

#include "painter.h"

/// The flat parts of the home map, in the order in which they are painted.
namespace art::land {

void mountains(Canvas& c);
void meadows(Canvas& c);
void riceTerraces(Canvas& c);
void river(Canvas& c);
void roads(Canvas& c);

/// How far the point is from the water's edge; negative in the river.
double distanceToWater(Point point);
double distanceToLine(Point point, const std::vector<Point>& line);
/// The y of a line that runs from left to right.
double heightOf(const std::vector<Point>& line, double x);

}  // namespace art::land
