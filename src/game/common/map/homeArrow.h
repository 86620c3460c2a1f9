#pragma once

#include <functional>

#include "platform/display.h"
#include "platform/text.h"

namespace mapUiMod {

struct SelfArrowOptions {
    Group parent;
    /// From a position of the map to the screen.
    std::function<Point(Point)> calPosFunc;
    /// The position of the map that it is first aimed from.
    Point viewPos;
    /// The position that it points to, when that is not the own city. While that gives none, it stays hidden.
    std::function<std::optional<Point>()> findTarget;
    /// The units of the map in one "里".
    double scaleNum = 1;
    /// For a tap; without one the world map goes to the own city.
    std::function<void()> listener;
};

/// Stands at the edge of the screen while home is out of view, pointing there and telling the distance.
class SelfArrowObject : public display::GroupObject {
public:
    void build(const SelfArrowOptions& options);
    /// After every move of the map, with the position that is now at the screen's centre.
    void resetAngle(Point viewPos);

private:
    void release() override { options_ = {}; }

    SelfArrowOptions options_;
    Text distance_;
};

Shared<SelfArrowObject> createSelfArrow(const SelfArrowOptions& options);

/// Where the line from the screen's centre in that direction meets a side, or the top or bottom margin.
Point placeOnScreenEdge(Point direction);

}  // namespace mapUiMod
