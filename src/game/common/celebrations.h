#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/shop/model/goodsRecords.h"
#include "platform/display.h"

/// What marks a new level or a skill's success. All of it only shows: the caller has already applied the change.
namespace gameUiMod {

/// By default the new level is the role's, and the old one the level before it.
Group showVipUpgradeEffect(std::optional<int> oldLevel = {}, std::optional<int> newLevel = {});

struct RoleUpgradeOptions {
    Awards itemList;
    int lv = 0;
    int nextLv = 0;
    /// The gains.
    std::int64_t fightPower = 0;
    int skillPoint = 0;
    /// After the celebration has gone.
    std::function<void()> listener;
};

Group showRoleUpgradeEffect(const RoleUpgradeOptions& options);

struct RecruitGain {
    /// Of the martial path, before and after the recruits arrived.
    int oldLevel = 0;
    int newLevel = 0;
    /// What the recruits themselves add.
    std::int64_t fightPower = 0;
    int discipleType = 0;
    std::int64_t count = 0;
    bool noExperience = false;
};

/// The banners of experience and fight power that recruits bring, and then the new level, if there is one.
void createWudaoAddNum(const RecruitGain& gain);

enum class MartialPath { wudao, tiandao };
void createNewWudaoLvUp(int oldLevel, int newLevel, MartialPath path = MartialPath::wudao);

}  // namespace gameUiMod

namespace gameUiMod2 {

/// The id of a temporary skill, and the uses gained.
using GainedSkill = std::array<int, 2>;

Group showGetNewSkillEffect(const std::vector<GainedSkill>& skills);
/// The numbers healed, by guard type.
void showCureDicipleSkillEffect(const std::map<int, std::int64_t>& healed);

void showImproveBuildEffect();
void showDiscipleReinforceEffect(int discipleType, std::int64_t count);
void showNearbyMoveEffect();

}  // namespace gameUiMod2
