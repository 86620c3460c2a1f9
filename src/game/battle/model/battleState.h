#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/rules/battleRandom.h"
#include "game/rules/fightStats.h"
#include "game/rules/formation.h"
#include "game/rules/troopTables.h"

namespace battle {

/// A defends, B attacks.
enum class Side { A, B };
inline constexpr std::array bothSides{Side::A, Side::B};

constexpr Side getEnemySide(Side side) {
    return side == Side::A ? Side::B : Side::A;
}

/// One of something for each side.
template <class T>
struct BySide {
    T A{};
    T B{};

    T& operator[](Side side) { return side == Side::A ? A : B; }
    const T& operator[](Side side) const { return side == Side::A ? A : B; }
};

struct HaloBuff {
    double precision = 0;
    double dodge = 0;
    double strike = 0;
    double armor = 0;
    double destroy = 0;
    double defend = 0;
    double damage = 0;
    double protect = 0;
    double job4damage = 0;
};

enum class SkillStat { none, attack, protect };

struct TimedBuff {
    int skillId = 0;
    SkillStat k{};
    double v = 0;
    int sustain = 0;
};

struct DamageOverTime {
    double v = 0;  ///< Tenths of the damage that its holder carries.
    int sustain = 0;
};

struct AttackStacks {
    int overlap = 0;
    double v = 0;
    int sustain = 0;  ///< The most stacks.
};

struct SkillBuff {
    std::vector<TimedBuff> T1;
    std::optional<DamageOverTime> NSHJC;
    std::optional<AttackStacks> TJJJC;
};

/// The restraint rows that apply against each of the enemy's slots.
using Restraints = std::array<std::vector<Ref<const RestrainRow>>, formationSlots>;

/// The battle attributes of the troops in one slot. Of the ratings, precision, dodge, strike and armor are percent
/// added to the design row's.
struct Army : FightStats {
    int type = 0;
    std::int64_t num = 0;
    Side side{};
    int pos = 0;
    double lastHurt = 0;  ///< Damage that has not yet killed a whole troop.

    HaloBuff haloBuff;
    SkillBuff skillBuff;
    Ref<const DiscipleRow> cfg;
    Ref<const HaloRow> haloCfg;
    Ref<const BattleSkillRow> skillCfg;
    Restraints atkRestrain;
    Restraints defRestrain;
};

struct SideState {
    int actionPos = 1;  ///< 7 once the side has played its part of the round.
    std::array<std::optional<Army>, formationSlots> armys;

    /// The living army in a slot, counted from 1.
    Army* at(int pos) {
        auto& slot = armys.at(pos - 1);
        return slot && slot->num > 0 ? &*slot : nullptr;
    }
    std::vector<Army*> living();
};

/// A fight while it is being worked out.
struct State : BySide<SideState> {
    int round = 1;
    Side startSide = Side::B;
    bool needRefreshHaloBuff = true;
    battleRandom::Generator generator;
};

/// What one blow did.
struct Hit {
    int pos = 0;  ///< Of the target.
    bool isDodged = false;
    bool isStrike = false;
    bool hasAtkRestrain = false;
    bool hasDefRestrain = false;
    std::int64_t damage = 0;
    std::int64_t dieNum = 0;  ///< May exceed the troops that were left.
    std::int64_t troopsLeft = 0;
    bool hasDamageOverTime = false;  ///< The target, afterwards.
    int stacks = 0;                  ///< The attacker's, afterwards.

    bool operator==(const Hit&) const = default;
};

}  // namespace battle
