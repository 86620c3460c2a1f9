#include "game/login/model/modManager.h"

#include "game/city/model/harvest.h"
#include "game/dungeon/model/localDungeonMod.h"
#include "game/login/model/playTimeMod.h"
#include "game/login/model/timeUpdateMod.h"
#include "game/role/model/fightPowerMod.h"
#include "game/role/model/levelMod.h"
#include "game/tasks/model/achievementMod.h"
#include "game/tasks/model/guideMod.h"
#include "game/trials/model/trialsMod.h"
#include "game/world/model/cfgTransMod.h"

namespace modManager {

void init() {
    fightPowerMod::init();

    levelMod::init();

    taskMod::init();

    timeUpdateMod::init();

    achievementMod::init();

    trialsMod::removeTrialsFight();
    trialsMod::cleanShowLostInfo();

    cfgTransMod::init();

    playTimeMod::savePlayTime(playTimeMod::Stamp::beginning);
}

void clean() {
    cleanNotice();

    guideMod::clean();

    cleanSkeletons();

    cleanClouds();

    localDungeonMod::cleanCfg();

    // A batch of harvests whose reply the next login would drop must not hold back the harvests after it.
    buildingMod::cleanHarvestBatch();

    cleanHud();
}

}  // namespace modManager
