#pragma once

#include "game/dungeon/model/dungeonData.h"

/// The scripted prologue, which plays without the server.
namespace localDungeonMod {

/// Answers an order to march at once, from the script.
void localDungeonMarch(int marchResponseId, netProtocol::Callback<dungeonData::AttackReply> callback);

void handleAfterLocalDungeonEnemyArrive(const Row<DungeonNpcMarch>& march);
void handleAfterLocalDungeonFriendArrive(const Row<DungeonNpcMarch>& march);

}  // namespace localDungeonMod
