/*
 * Each function here passes its own qualified name to notBuilt, and those that return a Group then
 * give an empty one.
 */
#include "game/common/celebrations.h"

#include "base/fault.h"

Group gameUiMod::showVipUpgradeEffect(std::optional<int>, std::optional<int>) {
    notBuilt("gameUiMod.showVipUpgradeEffect");
    return {};
}

void gameUiMod::createNewWudaoLvUp(int, int, MartialPath) {
    notBuilt("gameUiMod.createNewWudaoLvUp");
}

Group gameUiMod2::showGetNewSkillEffect(const std::vector<GainedSkill>&) {
    notBuilt("gameUiMod2.showGetNewSkillEffect");
    return {};
}
