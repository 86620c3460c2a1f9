#pragma once

#include "game/rules/preparation.h"

/// Sends an army out once its formation has been chosen.
namespace atkFuncMod {

/// True when the march queue is full, and nothing was sent.
bool worldMapAtk(const FormationRecord& order);
void dungeonAtk(const FormationRecord& order);

}  // namespace atkFuncMod
