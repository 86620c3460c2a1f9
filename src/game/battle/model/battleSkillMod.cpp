/*
 * Stores skill effects on armies, adds up what they are worth and spreads halos over the two
 * sides. executeSkill writes an effect into the skillBuff of the attacker or the target,
 * calSkillBuffEffect reads it back as a sum, and afterActionHandler ages it once its holder has
 * acted. Halos take a separate path: refreshArmyHalo rebuilds the haloBuff of the living armies
 * from nothing. No troops are lost here; the results are input for the damage rules.
 */
#include "game/battle/model/battleSkillMod.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using namespace battle;

namespace battleSkillMod {
namespace {

constexpr int lastTimedBuffKind = 3;
constexpr int damageOverTimeKind = 4;
constexpr int attackStacksKind = 5;

constexpr std::pair<std::string_view, double HaloBuff::*> haloValues[] = {
    {"precision", &HaloBuff::precision}, {"dodge", &HaloBuff::dodge},     {"strike", &HaloBuff::strike},
    {"armor", &HaloBuff::armor},         {"destroy", &HaloBuff::destroy}, {"defend", &HaloBuff::defend},
    {"damage", &HaloBuff::damage},       {"protect", &HaloBuff::protect}, {"job4damage", &HaloBuff::job4damage},
};

// Folds the case of `key` alone, so the second argument must already be lower case.
bool spells(std::string_view key, std::string_view lowerCaseName) {
    return std::ranges::equal(key, lowerCaseName, {}, [](unsigned char letter) { return std::tolower(letter); });
}

SkillStat statOf(const BattleSkillRow& skill) {
    if (spells(skill.K, "attack")) return SkillStat::attack;
    return spells(skill.K, "protect") ? SkillStat::protect : SkillStat::none;
}

void addTimedBuff(Army& holder, const BattleSkillRow& skill) {
    auto& buffs = holder.skillBuff.T1;
    // A skill that the holder still carries is neither renewed nor stacked; it has to run out
    // before it can be added again.
    if (std::ranges::find(buffs, skill.SkillId, &TimedBuff::skillId) != buffs.end()) return;
    buffs.push_back({skill.SkillId, statOf(skill), skill.V, skill.Sustain});
}

void addDamageOverTime(Army& sufferer, const BattleSkillRow& skill) {
    auto& effect = sufferer.skillBuff.NSHJC;
    // A repeat restarts the duration but keeps the first strength: with v 3 held and a skill of V
    // 5, v stays 3.
    effect = DamageOverTime{effect ? effect->v : skill.V, skill.Sustain};
}

void addAttackStack(Army& attacker, const BattleSkillRow& skill) {
    auto& stacks = attacker.skillBuff.TJJJC;
    if (!stacks) {
        stacks = AttackStacks{1, skill.V, skill.Sustain};
    } else if (stacks->overlap < stacks->sustain) {
        ++stacks->overlap;
    }
}

/// In the order of the first slot that has each kind.
std::vector<const HaloRow*> strongestHalos(SideState& side) {
    std::vector<const HaloRow*> halos;
    for (const Army* army : side.living()) {
        const HaloRow* halo = army->haloCfg.get();
        if (!halo) continue;
        // Strength is compared without its sign, so -20 displaces 10. On a tie the halo from the
        // earlier slot stays.
        const auto rival = std::ranges::find_if(
            halos, [=](const HaloRow* other) { return other->IsSelf == halo->IsSelf && other->K == halo->K; });
        if (rival == halos.end()) {
            halos.push_back(halo);
        } else if (std::abs(halo->V) > std::abs((*rival)->V)) {
            *rival = halo;
        }
    }
    return halos;
}

void applyHalo(const HaloRow& halo, SideState& receiver) {
    for (const auto& [name, value] : haloValues) {
        if (!spells(halo.K, name)) continue;
        // Adds instead of assigning, because a side can receive the same value from its own halo
        // and from an enemy one.
        for (Army* army : receiver.living()) army->haloBuff.*value += halo.V;
    }
}

}  // namespace

void executeSkill(Army& attacker, Army& sufferer) {
    if (!attacker.skillCfg) return;
    const BattleSkillRow& skill = *attacker.skillCfg;
    if (skill.SkillId >= 1 && skill.SkillId <= lastTimedBuffKind) {
        addTimedBuff(skill.IsSelf == 1 ? attacker : sufferer, skill);
    } else if (skill.SkillId == damageOverTimeKind) {
        addDamageOverTime(sufferer, skill);
    } else if (skill.SkillId == attackStacksKind) {
        addAttackStack(attacker, skill);
    }
}

double calSkillBuffEffect(const Army& army, SkillStat stat) {
    double sum = 0;
    for (const auto& buff : army.skillBuff.T1) {
        if (buff.sustain > 0 && buff.k == stat) sum += buff.v;
    }
    // Three stacks of v 5 add 15 to attack, on top of the timed buffs.
    const auto& stacks = army.skillBuff.TJJJC;
    return stacks && stat == SkillStat::attack ? sum + stacks->v * stacks->overlap : sum;
}

void afterActionHandler(Army& army) {
    auto& effects = army.skillBuff;
    // Counting down comes before the removal, so an effect with sustain 1 goes at the end of this
    // action and one with 2 survives it.
    for (auto& buff : effects.T1) --buff.sustain;
    std::erase_if(effects.T1, [](const TimedBuff& buff) { return buff.sustain <= 0; });
    if (effects.NSHJC && --effects.NSHJC->sustain <= 0) effects.NSHJC.reset();
}

void refreshArmyHalo(State& state) {
    // Both sides are cleared before any halo is applied. Clearing and applying in one loop would
    // wipe what side A had just given to side B.
    for (const Side side : bothSides) {
        for (Army* army : state[side].living()) army->haloBuff = {};
    }
    for (const Side side : bothSides) {
        for (const HaloRow* halo : strongestHalos(state[side])) {
            applyHalo(*halo, state[halo->IsSelf != 0 ? side : getEnemySide(side)]);
        }
    }
}

}  // namespace battleSkillMod
