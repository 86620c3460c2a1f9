#pragma once

#include "game/rules/marchRecords.h"

namespace enemyFriendFightUi {

/// The details of an own army that guards a tile, with the button that recalls it.
void createWorldDefendInofDialog(const Row<FightRecord>& garrison);

}  // namespace enemyFriendFightUi
