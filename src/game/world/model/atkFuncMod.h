#pragma once

#include <functional>

#include "game/rules/formation.h"
#include "game/world/model/mapPoint.h"

/// Sends an army out once its formation has been chosen.
namespace atkFuncMod {

struct Order {
    /// Only the slots that hold guards.
    Formation embattle;
    /// 1 to garrison an ally's city.
    int isDefend = 0;
    MapPoint positionData;
    /// Closes the battle preparation, once the army has set off.
    std::function<void()> closeSetArmy;
};

/// True when the march queue is full, and nothing was sent.
bool worldMapAtk(const Order& order);
void dungeonAtk(const Order& order);

}  // namespace atkFuncMod
