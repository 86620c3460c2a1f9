#include "game/dungeon/screens/worldBossUi.h"

#include "base/fault.h"

void worldBossUi::shwoBeChallengedResult(const worldBossMod::ChallengePush&) {
    notBuilt("worldBossUi.shwoBeChallengedResult");
}
