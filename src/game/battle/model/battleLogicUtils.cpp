/*
 * Works out whom an attack reaches and what each hit does to the troops. getBeAttackArmy picks
 * targets by attack type, attackHandler resolves one hit, and beforeActionHandler applies
 * lingering damage to an army itself. Both kinds of damage end in beAttackHandler, which turns
 * damage into losses, carries the remainder over in lastHurt and flags the halos for renewal when
 * an army falls. Chances are drawn from the battle state's generator, so the order of the draws is
 * part of the result.
 */
#include "game/battle/model/battleLogicUtils.h"

#include <algorithm>
#include <cmath>

#include "game/battle/model/battleSkillMod.h"
#include "game/rules/chance.h"

using namespace battle;

namespace battleLogicUtils {
namespace {

constexpr int columns = 3;
constexpr int poisonerJob = 4;
constexpr double pointsToDoubleAttack = 125;
constexpr double leastAttackFactor = 0.1;
constexpr double dodgeCeiling = 0.5;
constexpr double strikeCeiling = 1;

/// The order in which an attacker in each column looks for a column to strike.
constexpr int columnOrder[columns][columns] = {{1, 2, 3}, {2, 3, 1}, {3, 2, 1}};

/// Absurd bonuses must not overflow a count.
std::int64_t toCount(double number) {
    // Stays below the 64-bit maximum of about 9.22e18, because converting a larger double is
    // undefined behavior. Negative numbers and NaN fail the test below and give 0.
    constexpr double largest = 9e18;
    return number > 0 ? static_cast<std::int64_t>(std::min(number, largest)) : 0;
}

std::vector<Army*> armiesOfColumn(SideState& side, int column) {
    std::vector<Army*> armies;
    // A column holds two positions, the front one first: column 2 is positions 2 and 5.
    // getBeAttackArmy relies on this order.
    for (const int pos : {column, column + columns}) {
        if (Army* army = side.at(pos)) armies.push_back(army);
    }
    return armies;
}

std::vector<Army*> foremostOfEachColumn(SideState& side) {
    std::vector<Army*> armies;
    for (int column = 1; column <= columns; ++column) {
        if (Army* army = side.at(column) ? side.at(column) : side.at(column + columns)) armies.push_back(army);
    }
    return armies;
}

std::vector<Army*> nearestColumn(SideState& side, int attackerPos) {
    // Position 5 gives (5 - 1) % 3 = 1 and so the order 2, 3, 1, the same as position 2. Positions
    // start from 1.
    for (const int column : columnOrder[(attackerPos - 1) % columns]) {
        if (auto armies = armiesOfColumn(side, column); !armies.empty()) return armies;
    }
    return {};
}

/// The damage before the critical test. Runs the attacker's skill, and notes the restraints in `hit`.
double calArmyAtk(Army& a, Army& d, Hit& hit) {
    const double penetration = a.destroy + a.haloBuff.destroy - (d.defend + d.haloBuff.defend);
    // With an attack of 200 and a penetration of 25 the base is 200 * 1.2 = 240. From -112.5
    // downwards the factor stays at 0.1, so a strong defense cannot bring it to zero.
    const double base = a.attack * std::max(1 + penetration / pointsToDoubleAttack, leastAttackFactor);

    double percent = a.finalDamage + a.haloBuff.damage - (d.finalProtect + d.haloBuff.protect);
    if (a.cfg->Job == poisonerJob) percent += a.haloBuff.job4damage;
    for (const auto& restraint : a.atkRestrain.at(d.pos - 1)) {
        hit.hasAtkRestrain = true;
        if (restraint->K == "Damage") percent += restraint->V;
    }
    for (const auto& restraint : d.defRestrain.at(a.pos - 1)) {
        hit.hasDefRestrain = true;
        if (restraint->K == "Protect") percent -= restraint->V;
    }

    // Has to run before the two skill effects are read, so that what it changes counts for this
    // hit. As the damage is worked out before the dodge test, it also runs for hits that are then
    // dodged.
    battleSkillMod::executeSkill(a, d);
    percent += battleSkillMod::calSkillBuffEffect(a, SkillStat::attack);
    percent -= battleSkillMod::calSkillBuffEffect(d, SkillStat::protect);
    // A base of 240 with 50 percent and 10 troops gives 3600. Below -100 percent the product turns
    // negative and is raised to 0.
    return std::max(0.0, std::ceil(base * (1 + percent / 100) * static_cast<double>(a.num)));
}

double rating(double base, double bonus, double halo) {
    return base * (1 + (bonus + halo) / 100);
}

/// In percent: it nears the ceiling as one rating outgrows the other.
double chance(double inFavour, double against, double ceiling) {
    // A lead of 100 gives 1 - 1/2, so with a ceiling of 0.5 the chance is 25 percent. With no lead
    // it is 0.
    return (1 - 1 / (0.01 * std::max(inFavour - against, 0.0) + 1)) * ceiling * 100;
}

double dodgeChance(const Army& a, const Army& d) {
    return chance(rating(d.cfg->Dodge, d.dodge, d.haloBuff.dodge),
                  rating(a.cfg->Precision, a.precision, a.haloBuff.precision), dodgeCeiling);
}

double strikeChance(const Army& a, const Army& d) {
    return chance(rating(a.cfg->Strike, a.strike, a.haloBuff.strike), rating(d.cfg->Armor, d.armor, d.haloBuff.armor),
                  strikeCeiling);
}

void beAttackHandler(State& state, Army& target, double damage, Hit& hit) {
    const double total = damage + target.lastHurt;
    // With a health of 100, 30 carried over and 250 new damage, the total is 280: 2 die and 80 is
    // carried on. A health of 0 would divide by zero, so there the whole army falls.
    const double losses = target.health > 0 ? std::floor(total / target.health) : static_cast<double>(target.num);
    target.lastHurt = total - losses * target.health;
    hit.damage = toCount(damage);
    hit.dieNum = toCount(losses);
    target.num = std::max<std::int64_t>(target.num - hit.dieNum, 0);
    if (target.num == 0) state.needRefreshHaloBuff = true;
}

}  // namespace

std::vector<Army*> getBeAttackArmy(State& state, const Army& attacker, int attackType) {
    SideState& enemy = state[getEnemySide(attacker.side)];
    switch (attackType) {
        case 1:
            return foremostOfEachColumn(enemy);
        case 2: {
            auto armies = nearestColumn(enemy, attacker.pos);
            // The rear army comes last in the column, so dropping it leaves the front one; a lone
            // army is kept.
            if (armies.size() > 1) armies.pop_back();
            return armies;
        }
        case 3:
            return nearestColumn(enemy, attacker.pos);
        case 4:
            return enemy.living();
        default:
            return {};
    }
}

Hit attackHandler(State& state, Army& attacker, Army& target) {
    Hit hit{.pos = target.pos};
    const double damage = calArmyAtk(attacker, target, hit);
    // The dodge is drawn first and the strike just for hits that land, so a dodged hit uses one
    // draw and a landed one two. Changing this shifts every later draw of the battle.
    hit.isDodged = logicMod::ratioJudgement(state.generator, dodgeChance(attacker, target));
    if (hit.isDodged) {
        attacker.skillBuff.TJJJC.reset();
    } else {
        hit.isStrike = logicMod::ratioJudgement(state.generator, strikeChance(attacker, target));
        beAttackHandler(state, target, hit.isStrike ? damage * 2 : damage, hit);
    }
    // Filled in after the hit is settled, so these show the state it left behind; after a dodge
    // the stacks are 0 because of the reset above.
    hit.troopsLeft = target.num;
    hit.hasDamageOverTime = target.skillBuff.NSHJC.has_value();
    hit.stacks = attacker.skillBuff.TJJJC ? attacker.skillBuff.TJJJC->overlap : 0;
    return hit;
}

std::optional<Hit> beforeActionHandler(State& state, Army& army) {
    const auto& effect = army.skillBuff.NSHJC;
    // No hit is returned when there is nothing to apply. The remaining sustain is tested but not
    // counted down here.
    if (!effect || effect->sustain <= 0) return {};
    Hit hit{.pos = army.pos, .hasDamageOverTime = true};
    beAttackHandler(state, army, std::max(0.0, std::ceil(army.lastHurt * effect->v / 10)), hit);
    hit.troopsLeft = army.num;
    return hit;
}

}  // namespace battleLogicUtils
