#pragma once

#include <string>

#include "game/rules/discipleRecords.h"
#include "game/rules/marchRecords.h"
#include "game/rules/preparation.h"

/// Sends an army out once its formation has been chosen.
namespace atkFuncMod {

/// True when the march queue is full, and nothing was sent.
bool worldMapAtk(const FormationRecord& order);

/// What the marches of the world and of a dungeon have in common as they set off.
FightRecord marchFor(const FormationRecord& order, const WireId& id, const std::string& endTime);
/// Takes the formation's guards out of those that `findGuards` gives.
void takeGuards(const Formation& embattle, Row<Disciple> (*findGuards)(int type));

}  // namespace atkFuncMod
