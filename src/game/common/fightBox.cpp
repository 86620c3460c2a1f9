#include "game/common/fightBox.h"

#include "base/fault.h"

void gameUiMod::createFightBox(const PlayerCard&) {
    notBuilt("gameUiMod.createFightBox");
}
