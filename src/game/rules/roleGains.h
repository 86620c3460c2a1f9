#pragma once

#include <cstdint>

/// Mirrors the gains that the server has credited. A gain of 0 or less changes nothing, and no event is dispatched.
namespace logicMod {

/// A level is reached only by exceeding what it needs.
void handleRoleGainExp(std::int64_t exp);
void handleRoleGainReputation(std::int64_t reputation);
void handleRoleGainFightExp(std::int64_t merit);

struct LevelGains {
    int skillPoints = 0;
    std::int64_t fightPower = 0;
};

/// What reaching that level added.
LevelGains handleLvUpAddSkillPoingAndFightPower(int level);

}  // namespace logicMod
