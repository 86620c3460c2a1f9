#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/time.h"
#include "core/hooks.h"
#include "game/rules/goodsRecords.h"

/// The effects that mark a gain, a new level or a skill's success, as a model asks for them (`show.h` tells how they
/// are answered). All of them only show: the caller has already applied the change.
namespace celebrate {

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
inline Hook<void(RoleUpgradeOptions options)> roleLevel;
inline Hook<void(int oldLevel, int newLevel)> vipLevel;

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
inline Hook<void(RecruitGain gain)> recruits;

enum class MartialPath { wudao, tiandao };
inline Hook<void(int oldLevel, int newLevel, MartialPath path)> pathLevel;

/// What finished buildings have brought. Each replaces its like, if that is still under way.
inline Hook<void(std::int64_t exp)> experience;
/// Lets the held-back fight power arrive when it lands on the top bar.
inline Hook<void(std::int64_t power)> power;

struct AllianceGain {
    std::int64_t num = 0;
    /// The picture "text_effect_" and this stands before the number.
    std::string txt = "reputation";
    /// How far above the screen's middle it starts.
    double setY = 180;
    Millis delay = 1200ms;
};
/// A gain for the alliance, rising over the screen.
inline Hook<void(AllianceGain gain)> allianceGain;
/// A helper's head and a chat bubble crossing the screen, after that delay (by default a random one of up to 5 s).
inline Hook<void(int masterId, std::optional<Millis> delay)> helper;

/// One award, shown large until a tap sends it to the bag.
inline Hook<void(Award award)> onlineAward;
/// Streams resources into the HUD's strip. The amounts are crystal, iron, wood, food and mithril.
inline Hook<void(std::array<std::int64_t, 5> amounts)> resources;
/// Goes to the fields of the home map, and has it show their harvest.
inline Hook<void()> harvestAll;

/// The id of a temporary skill, and the uses gained.
using GainedSkill = std::array<int, 2>;
inline Hook<void(std::vector<GainedSkill> skills)> newSkills;
/// The numbers healed, by guard type.
inline Hook<void(std::map<int, std::int64_t> healed)> cured;
inline Hook<void()> improvedBuilding;
inline Hook<void(int discipleType, std::int64_t count)> reinforced;
inline Hook<void()> movedNearby;

/// Celebrates a gained title, and offers to wear it.
inline Hook<void(int titleId)> title;
/// Queues the banner of the achievement's stage at that position.
inline Hook<void(int position)> achievement;
/// Removes the banner, and forgets those that wait.
inline Hook<void()> dropAchievements;

}  // namespace celebrate
