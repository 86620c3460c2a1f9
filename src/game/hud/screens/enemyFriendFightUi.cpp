#include "game/hud/screens/enemyFriendFightUi.h"

#include "base/fault.h"

void enemyFriendFightUi::createWorldDefendInofDialog(const Row<FightRecord>&) {
    notBuilt("enemyFriendFightUi.createWorldDefendInofDialog");
}
