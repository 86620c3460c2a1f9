#pragma once

#include "game/battle/screens/armyGroup.h"

namespace battleUiUtils {

struct Attack {
    ArmyGroup army;
    /// Never empty.
    std::vector<ArmyGroup> beAttackEnemys;
    /// 1 to 4.
    int atkWay = 1;
    /// Called once for each target, in their order, with its index.
    std::function<void(std::size_t)> onHit;
    /// The ground shakes.
    std::function<void()> onQuake;
    /// Called after the last hit and the pause that follows the army's return.
    std::function<void()> handOn;
};

/// Plays one army's action. It decides only when each hit lands.
void attackAnimation(const Attack& attack);

}  // namespace battleUiUtils
