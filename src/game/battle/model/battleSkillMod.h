#pragma once

#include "game/battle/model/battleState.h"

/// Skills and halos. Neither draws from the generator.
namespace battleSkillMod {

/// Runs the attacker's skill, if it has one, for one target.
void executeSkill(battle::Army& attacker, battle::Army& sufferer);
/// The percentage points that the army's skill effects add.
double calSkillBuffEffect(const battle::Army& army, battle::SkillStat stat);
/// Counts down the timed effects of an army that has acted.
void afterActionHandler(battle::Army& army);

/// Of each side's halos with the same receiver and value, only the strongest counts.
void refreshArmyHalo(battle::State& state);

}  // namespace battleSkillMod
