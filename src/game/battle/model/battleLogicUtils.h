#pragma once

#include "game/battle/model/battleState.h"

/// The combat rules of one action. They must give the server's numbers, so keep every formula in its order.
namespace battleLogicUtils {

/// The enemy armies that an attack reaches, in the order of the hits; none for an unknown attack type.
std::vector<battle::Army*> getBeAttackArmy(battle::State& state, const battle::Army& attacker, int attackType);

/// Works out one blow: the attacker's skill, the damage, the dodge test, the critical test and the losses.
battle::Hit attackHandler(battle::State& state, battle::Army& attacker, battle::Army& target);

/// The damage over time that an army takes as its action starts, if it holds any.
std::optional<battle::Hit> beforeActionHandler(battle::State& state, battle::Army& army);

}  // namespace battleLogicUtils
