#pragma once

#include <array>
#include <vector>

namespace gameUiMod {

void showVipUpgradeEffect(int oldLevel, int newLevel);

enum class MartialPath { wudao, tiandao };
void createNewWudaoLvUp(int oldLevel, int newLevel, MartialPath path = MartialPath::wudao);

}  // namespace gameUiMod

namespace gameUiMod2 {

/// The id of a temporary skill, and the uses gained.
using GainedSkill = std::array<int, 2>;

void showGetNewSkillEffect(const std::vector<GainedSkill>& skills);

}  // namespace gameUiMod2
