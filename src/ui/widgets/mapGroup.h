#pragma once

#include "platform/display.h"

namespace myWidget {

/// The group that carries a scene's map, as the scene change sees it. Its origin stays at its position.
class MapGroup : public display::GroupObject {
public:
    /// While set, the map must not keep itself within its limits: a zoom is moving it.
    bool notLimit = false;
    /// Set when a zoom of the scene change has ended.
    bool scaleEffectComplete = false;
    /// Give it where things such as drifting clouds stick out of the map. Absent, the children are measured.
    std::optional<Size> mapSize;

    std::optional<Bounds> localBounds() const override {
        return mapSize ? Bounds{0, 0, mapSize->width, mapSize->height} : GroupObject::localBounds();
    }
};

}  // namespace myWidget
