#pragma once

#include "game/mail/model/reportRecords.h"
#include "game/rules/marchRecords.h"
#include "platform/scene.h"

namespace hud {

/// Tells, above everything, who has cursed the city, and offers the report.
void showCurseScreen(const ReportEntry& report);

}  // namespace hud

namespace enemyFriendFightUi {

/// The details of an own army that guards a tile, with the button that recalls it.
void createWorldDefendInofDialog(const Row<FightRecord>& garrison);

}  // namespace enemyFriendFightUi

/// The lists that the HUD's status column opens.
namespace hudScenes {

inline constexpr scenes::Door<> intelligence{"scene.mainUi.enemyFriendFight.intelligenceScene"};
inline constexpr scenes::Door<> defendInfo{"scene.mainUi.enemyFriendFight.defendInfoScene"};

}  // namespace hudScenes
