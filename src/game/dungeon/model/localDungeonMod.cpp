#include "game/dungeon/model/localDungeonMod.h"

#include "base/fault.h"

namespace localDungeonMod {

void localDungeonMarch(int, netProtocol::Callback<dungeonData::AttackReply>) {
    notBuilt("localDungeonMod.localDungeonMarch");
}

void afterDataInit(int) {
    notBuilt("localDungeonMod.afterDataInit");
}

void handleAfterLocalDungeonFight(const Row<DungeonMarch>&, const dungeonData::Release& release) {
    notBuilt("localDungeonMod.handleAfterLocalDungeonFight");
    if (release) release();
}

void handleAfterLocalDungeonReturn(const Row<DungeonMarch>&, const dungeonData::Release& release) {
    notBuilt("localDungeonMod.handleAfterLocalDungeonReturn");
    if (release) release();
}

void handleAfterLocalDungeonEnemyArrive(const Row<DungeonNpcMarch>&) {
    notBuilt("localDungeonMod.handleAfterLocalDungeonEnemyArrive");
}

void handleAfterLocalDungeonFriendArrive(const Row<DungeonNpcMarch>&) {
    notBuilt("localDungeonMod.handleAfterLocalDungeonFriendArrive");
}

}  // namespace localDungeonMod
