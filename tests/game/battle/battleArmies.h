#pragma once

#include <cstdint>

#include "game/battle/model/battleLogicUtils.h"

namespace battleArmies {

/// A plain troop: attack 25, health 200, of the first job and attack type.
inline const DiscipleRow plainTroop{.DiscipleType = 1, .Job = 1, .Attack = 25, .Health = 200, .AttackType = 1};

/// Places an army of plain troops at the side's position (from 1), under the halo if there is one.
inline battle::Army& place(battle::State& state, battle::Side side, int pos, const HaloRow* halo = nullptr,
                           std::int64_t num = 10) {
    auto& slot = state[side].armys.at(pos - 1);
    slot = battle::Army{};
    slot->side = side;
    slot->pos = pos;
    slot->num = num;
    slot->cfg = &plainTroop;
    slot->attack = plainTroop.Attack;
    slot->health = plainTroop.Health;
    slot->haloCfg = halo;
    return *slot;
}

}  // namespace battleArmies
