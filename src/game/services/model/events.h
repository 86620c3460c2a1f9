#pragma once

#include "game/rules/positionEvents.h"

/// What the guards and the research tell open screens, by the position of their building.
namespace events {

inline constexpr Event<AtPosition> discipleRecruiting{"discipleRecruiting"};
inline constexpr Event<AtPosition> discipleRecruited{"discipleRecruited"};
inline constexpr Event<AtPosition> discipleCure{"discipleCure"};
inline constexpr Event<AtPosition> techStudy{"techStudy"};

}  // namespace events
