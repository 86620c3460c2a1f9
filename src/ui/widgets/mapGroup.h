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
};

}  // namespace myWidget
