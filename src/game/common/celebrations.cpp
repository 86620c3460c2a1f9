#include "game/common/celebrations.h"

#include "base/fault.h"

void gameUiMod::showVipUpgradeEffect(int, int) {
    notBuilt("gameUiMod.showVipUpgradeEffect");
}

void gameUiMod::createNewWudaoLvUp(int, int, MartialPath) {
    notBuilt("gameUiMod.createNewWudaoLvUp");
}

void gameUiMod2::showGetNewSkillEffect(const std::vector<GainedSkill>&) {
    notBuilt("gameUiMod2.showGetNewSkillEffect");
}
