#include "game/dungeon/model/localDungeonMod.h"

#include "base/fault.h"

namespace localDungeonMod {

void localDungeonMarch(int, netProtocol::Callback<dungeonData::AttackReply>) {
    notBuilt("localDungeonMod.localDungeonMarch");
}

void handleAfterLocalDungeonEnemyArrive(const Row<DungeonNpcMarch>&) {
    notBuilt("localDungeonMod.handleAfterLocalDungeonEnemyArrive");
}

void handleAfterLocalDungeonFriendArrive(const Row<DungeonNpcMarch>&) {
    notBuilt("localDungeonMod.handleAfterLocalDungeonFriendArrive");
}

}  // namespace localDungeonMod
