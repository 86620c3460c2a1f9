#pragma once

#include "core/event/eventManager.h"

/// What the role's titles tell open screens.
namespace events {

using eventManager::Event;

struct TitleGained {
    int titleId = 0;
};

inline constexpr Event<TitleGained> titleAchieve{"titleAchieve"};
inline constexpr Event<> titleNewToOld{"titleNewToOld"};

}  // namespace events
