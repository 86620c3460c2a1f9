#pragma once

#include "game/dungeon/model/dungeonRecords.h"
#include "game/hud/mapScenes.h"
#include "platform/scene.h"

namespace dungeonScenes {

/// The map of an open instance, from the reply that opened or entered it.
inline constexpr scenes::Door<DungeonReply> dungeon{mapScenes::dungeon};
/// The battle and spy reports of the open instance.
inline constexpr scenes::Door<> reports{"scene.dungeon.report.dungeonReportScene"};
/// The fight with the world boss whose data `worldBossMod::enterBossFightScene` has fetched.
inline constexpr scenes::Door<> worldBoss{"scene.worldMap.worldBossScene"};

}  // namespace dungeonScenes
