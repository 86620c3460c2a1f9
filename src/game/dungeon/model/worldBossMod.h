#pragma once

#include <cstddef>
#include <functional>

#include "game/dungeon/model/worldBossRecords.h"
#include "game/rules/formation.h"
#include "game/rules/marchRecords.h"
#include "game/rules/preparation.h"
#include "game/rules/prices.h"

/// The world bosses and the player's march to one. worldBossFight.h has what the fight panel asks, and
/// worldBossPushes.h the pushes. Look-ups include the bosses that are hidden or whose activity has not started.
namespace worldBossMod {

inline constexpr auto fightSceneName = "scene.worldMap.worldBossScene";

/// Drops the empty entries; every activity, boss, bracket and award that the server sends is kept.
void keepHeld(BossActivities& activities);
/// A skill strike, in ingots.
Price skillStrikePrice();
void saveBossActivity(BossActivities activities = {});
const BossActivities& getAllBossActivity();
/// The one that starts first.
Row<BossActivity> getRecentBossActivity();

Rows<WorldBoss> getBossList();
Row<WorldBoss> getBossInofWithBossId(const std::string& bossId);
Row<WorldBoss> getBossInfoWithPosition(int x, int y);
Row<WorldBoss> getBossInfoWithVillaId(int villaId);
bool checkBossInVilla(int villaId);

/// The boss of the fight panel.
Row<WorldBoss> getSceneBossInfo();
/// Its rankings are in the order of rank.
const BossFightData& getBattleInfo();
void updateBattleRank(const BossRankings& rankings);
/// Nothing unless the player's army is attacking the panel's boss.
std::optional<Formation> getSceneBossFightFormation();

bool checkHasBossFight();

/// Sends an army to the boss.
void worldBossAtk(const FormationRecord& options);
/// Asks what became of a boss march whose time is up. `done` runs however the request ends.
void handleWorldBossQueueArrive(Row<FightRecord> march, std::function<void()> done = {});
/// `onRecalled` runs once the server has turned the army back.
void callBossFightBack(Row<FightRecord> march, std::function<void()> onRecalled = {});

void enterBossFightScene(const std::string& bossId);

}  // namespace worldBossMod
