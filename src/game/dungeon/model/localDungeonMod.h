#pragma once

#include "game/dungeon/model/dungeonData.h"

/// The scripted prologue, which plays without the server.
namespace localDungeonMod {

/// Answers an order to march at once, from the script.
void localDungeonMarch(int marchResponseId, netProtocol::Callback<dungeonData::AttackReply> callback);

/// The script's starts, for an instance that carries `ExtraCfgId`.
void afterDataInit(int extraCfgId);

/// The outcomes of an own attack and of its return, from the script. Each calls `release` once it is done.
void handleAfterLocalDungeonFight(const Row<DungeonMarch>& march, const dungeonData::Release& release);
void handleAfterLocalDungeonReturn(const Row<DungeonMarch>& march, const dungeonData::Release& release);

void handleAfterLocalDungeonEnemyArrive(const Row<DungeonNpcMarch>& march);
void handleAfterLocalDungeonFriendArrive(const Row<DungeonNpcMarch>& march);

}  // namespace localDungeonMod
