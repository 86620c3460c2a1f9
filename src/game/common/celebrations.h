#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/common/model/celebrate.h"
#include "game/rules/goodsRecords.h"
#include "platform/display.h"

/// What marks a new level or a skill's success. All of it only shows: the caller has already applied the change.
namespace gameUiMod {

using celebrate::MartialPath;
using celebrate::RecruitGain;
using celebrate::RoleUpgradeOptions;

/// By default the new level is the role's, and the old one the level before it.
Group showVipUpgradeEffect(std::optional<int> oldLevel = {}, std::optional<int> newLevel = {});

Group showRoleUpgradeEffect(const RoleUpgradeOptions& options);

/// The banners of experience and fight power that recruits bring, and then the new level, if there is one.
void createWudaoAddNum(const RecruitGain& gain);

void createNewWudaoLvUp(int oldLevel, int newLevel, MartialPath path = MartialPath::wudao);

}  // namespace gameUiMod

namespace gameUiMod2 {

using celebrate::GainedSkill;

Group showGetNewSkillEffect(const std::vector<GainedSkill>& skills);
/// The numbers healed, by guard type.
void showCureDicipleSkillEffect(const std::map<int, std::int64_t>& healed);

void showImproveBuildEffect();
void showDiscipleReinforceEffect(int discipleType, std::int64_t count);
void showNearbyMoveEffect();

}  // namespace gameUiMod2
