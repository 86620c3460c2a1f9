#pragma once

#include "game/rules/marchRecords.h"
#include "platform/scene.h"

namespace enemyFriendFightUi {

/// The details of an own army that guards a tile, with the button that recalls it.
void createWorldDefendInofDialog(const Row<FightRecord>& garrison);

}  // namespace enemyFriendFightUi

/// The lists that the HUD's status column opens.
namespace hudScenes {

inline constexpr scenes::Door<> intelligence{"scene.mainUi.enemyFriendFight.intelligenceScene"};
inline constexpr scenes::Door<> defendInfo{"scene.mainUi.enemyFriendFight.defendInfoScene"};

}  // namespace hudScenes
