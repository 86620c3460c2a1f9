#pragma once

#include <cstdint>
#include <functional>

#include "core/hooks.h"
#include "game/rules/formation.h"
#include "game/rules/troopPower.h"
#include "platform/owner.h"

/// The fight power, the one number that sums up a lord's strength.
namespace fightPowerMod {

/// The six parts and their sum, each computed afresh.
std::int64_t getBuildingFightPower();
std::int64_t getDiscipleFightPower();
std::int64_t getRoleFightPower();
std::int64_t getTechFightPower();
std::int64_t getLostSkillFightPower();
std::int64_t getPetFightPower();
std::int64_t getTotalFightPower();

/// Rates any line-up by the formula of the guards' part.
using logicMod::getBattleArrayFightPower;

/// Computes the total for a new login, with nothing held back.
void init();

/// Computes the total again if the action can have changed it.
void updateFightPower(int actionId);
/// Whether the reply to the action can change the total: the end of a building's upgrade, of a study, a recruitment or
/// a cure, an arrival, an item used ... The actions are those of the features above the role, so the login's reply
/// hooks answer it.
inline Hook<bool(int actionId)> changesPower;

/// What the top bar shows: the total as last computed, less what is held back.
std::int64_t getCurrentFightPower();

/// Holds back a gain while a celebration carries it to the top bar; 0 lets it arrive. Also computes the total again.
void setReudceFightPower(std::int64_t amount = 0);

/// Names the top bar that `updateTxtFightPower` refreshes, until it is removed or another is named.
void setTopBar(Owner topBar, std::function<void()> refresh);
void updateTxtFightPower();

}  // namespace fightPowerMod
