/*
 * Works out a whole fight from its set-up and returns the list of actions. decide builds the
 * state, notes the troops, plays the rounds on that same state and notes the troops again. During
 * play, playRounds picks the side, takeTurn picks its next army, and act runs that army's turn
 * through battleLogicUtils and battleSkillMod. The state carries the generator, the round and the
 * turn positions from one action to the next, so the order of the calls affects the result.
 */
#include "game/battle/model/fight.h"

#include <algorithm>

#include "game/battle/model/battleLogicUtils.h"
#include "game/battle/model/battleSkillMod.h"

namespace battle {
namespace {

// A linear search in which the first row with the key wins; null when there is none. The result
// refers to the row inside the span, so the tables must outlive the fight's state.
template <class RowType>
Ref<const RowType> rowWith(std::span<const RowType> rows, int RowType::*column, int key) {
    const auto found = std::ranges::find(rows, key, column);
    return found == rows.end() ? nullptr : &*found;
}

BonusRow bonusOf(const SideSetup& side, int job, int pos) {
    const auto ofClass = std::ranges::find(side.buffs, job, &BonusRow::job);
    // Works on a copy, so the slot's bonus can be added without changing the set-up. A class
    // without a row starts from zeros.
    BonusRow bonus = ofClass == side.buffs.end() ? BonusRow{} : *ofClass;
    const auto ofSlot = side.posbuffs.find(pos);
    if (ofSlot == side.posbuffs.end()) return bonus;
    for (const auto value : {&FightStats::attack, &FightStats::health, &FightStats::precision, &FightStats::dodge,
                             &FightStats::strike, &FightStats::armor, &FightStats::destroy, &FightStats::defend,
                             &FightStats::finalDamage, &FightStats::finalProtect}) {
        // A class bonus of 10 attack and a slot bonus of 5 give 15; the percentages are added, not
        // multiplied.
        bonus.*value += ofSlot->second.*value;
    }
    return bonus;
}

Army calArmyAttribute(const FormationSlot& slot, const BonusRow& bonus, const DiscipleRow& troop) {
    Army army;
    // Attack and health are scaled by percent: 200 attack with a bonus of 15 becomes 230. Destroy
    // and defend are plain sums, while precision, dodge, strike and armor hold the bonus alone.
    static_cast<FightStats&>(army) = {.attack = troop.Attack * (1 + bonus.attack / 100),
                                      .health = troop.Health * (1 + bonus.health / 100),
                                      .precision = bonus.precision,
                                      .dodge = bonus.dodge,
                                      .strike = bonus.strike,
                                      .armor = bonus.armor,
                                      .destroy = troop.Destroy + bonus.destroy,
                                      .defend = troop.Defend + bonus.defend,
                                      .finalDamage = bonus.finalDamage,
                                      .finalProtect = bonus.finalProtect};
    army.type = slot.type;
    army.num = slot.num;
    army.pos = slot.pos;
    army.cfg = &troop;
    return army;
}

void placeArmies(State& state, Side side, const SideSetup& setup, const Tables& tables) {
    for (const auto& slot : setup.armys) {
        const auto troop = rowWith(tables.troops, &DiscipleRow::DiscipleType, slot.type);
        // The slot must be checked before it serves as an index below.
        if (!troop || slot.num <= 0 || slot.pos < 1 || slot.pos > formationSlots) continue;
        Army army = calArmyAttribute(slot, bonusOf(setup, troop->Job, slot.pos), *troop);
        army.side = side;
        army.haloCfg = rowWith(tables.halos, &HaloRow::HaloId, troop->HaloId);
        army.skillCfg = rowWith(tables.skills, &BattleSkillRow::SkillId, troop->SkillId);
        // If two entries name the same slot, the later one replaces the earlier.
        state[side].armys.at(slot.pos - 1) = std::move(army);
    }
}

bool matches(const RestrainRow& restraint, const DiscipleRow& troop) {
    for (std::size_t index = 0; index < restraint.PropNameList.size(); ++index) {
        // nth counts from 1, hence index + 1. All the listed properties must agree; a row with an
        // empty list matches every troop.
        const Value wanted = nth(restraint.PropValueList, index + 1);
        if (record::field(troop, restraint.PropNameList[index]) != wanted) return false;
    }
    return true;
}

Restraints restraintsAgainst(SideState& enemy, const std::vector<int>& ids, const Tables& tables) {
    Restraints restraints;
    for (const int id : ids) {
        const auto restraint = rowWith(tables.restraints, &RestrainRow::RestrainId, id);
        if (!restraint) continue;
        for (const Army* army : enemy.living()) {
            // Filed under the enemy's slot, so a blow can look up its restraints by the target's
            // position.
            if (matches(*restraint, *army->cfg)) restraints.at(army->pos - 1).push_back(restraint);
        }
    }
    return restraints;
}

State buildState(const FightInitData& setup, const Tables& tables) {
    State state;
    // Any text other than "A" lets side B start.
    state.startSide = setup.startSide() == "A" ? Side::A : Side::B;
    state.generator.randomseed(setup.RandomSeed.value_or(1));
    placeArmies(state, Side::A, setup.A, tables);
    placeArmies(state, Side::B, setup.B, tables);
    // Restraints depend on who stands opposite, so both sides must be placed before this loop.
    for (const Side side : bothSides) {
        SideState& enemy = state[getEnemySide(side)];
        for (Army* army : state[side].living()) {
            army->atkRestrain = restraintsAgainst(enemy, army->cfg->AtkRestrain, tables);
            army->defRestrain = restraintsAgainst(enemy, army->cfg->DefRestrain, tables);
        }
    }
    return state;
}

BySide<Formation> troopsOf(const State& state) {
    BySide<Formation> troops;
    for (const Side side : bothSides) {
        // Goes through the slots and not living(), so an army that has been wiped out keeps its
        // entry and the lists before and after the fight line up.
        for (const auto& army : state[side].armys) {
            if (army) troops[side].push_back({army->type, army->num, army->pos});
        }
    }
    return troops;
}

std::optional<Side> checkBattleOver(State& state) {
    // Side A is tested first, so B wins if neither side has troops.
    for (const Side side : bothSides) {
        if (state[side].living().empty()) return getEnemySide(side);
    }
    return {};
}

/// The side's next army in this round, whose turn is thereby used up.
Army* takeTurn(SideState& side) {
    while (side.actionPos <= formationSlots) {
        // The position moves on before the slot is tested, so empty and dead slots are passed over
        // for good in this round. After slot 6 it stands at 7 and the loop ends.
        if (Army* army = side.at(side.actionPos++)) return army;
    }
    return nullptr;
}

Action act(State& state, Army& army) {
    Action action{.round = state.round, .side = army.side, .pos = army.pos, .atkWay = army.cfg->AttackType};
    action.damageOverTime = battleLogicUtils::beforeActionHandler(state, army);
    // An army killed by its damage over time neither attacks nor has its effects aged.
    if (army.num <= 0) return action;

    // Reads and clears the flag in one step, so halos are rebuilt before the first attack and
    // later only if the flag has been set again.
    if (std::exchange(state.needRefreshHaloBuff, false)) battleSkillMod::refreshArmyHalo(state);
    const auto targets = battleLogicUtils::getBeAttackArmy(state, army, action.atkWay);
    action.hits.reserve(targets.size());
    for (Army* target : targets) action.hits.push_back(battleLogicUtils::attackHandler(state, army, *target));

    // Noted before the countdown, so that the action reports an end only when this very countdown
    // caused it.
    const bool hadDamageOverTime = army.skillBuff.NSHJC.has_value();
    battleSkillMod::afterActionHandler(army);
    action.endsDamageOverTime = hadDamageOverTime && !army.skillBuff.NSHJC;
    return action;
}

/// The sides take turns; one that has no army left to act lets the other finish the round. Returns the winner.
Side playRounds(State& state, std::vector<Action>& actions) {
    Side nowSide = state.startSide;
    while (state.round <= MAX_ROUND) {
        // Checked before each turn, so a side wiped out by the last blow of round 40 still loses
        // in the next pass.
        if (const auto winner = checkBattleOver(state)) return *winner;
        Army* army = takeTurn(state[nowSide]);
        if (!army) army = takeTurn(state[getEnemySide(nowSide)]);
        if (army) {
            actions.push_back(act(state, *army));
            // Taken from the army that acted, not from nowSide. If A has run out and B steps in, A
            // is asked again next, and B steps in once more.
            nowSide = getEnemySide(army->side);
        } else {
            // Neither side had an army left to act, so the round is over and both sides count from
            // slot 1 again.
            ++state.round;
            state.A.actionPos = state.B.actionPos = 1;
            nowSide = state.startSide;
        }
    }
    return Side::A;
}

}  // namespace

Tables designTables() {
    using namespace getSetting;
    return {TcDisciple.rows(), TcHalo.rows(), TcSkill.rows(), TcRestrain.rows()};
}

Fight decide(const FightInitData& setup, const Tables& tables) {
    State state = buildState(setup, tables);
    // The line-up has to be noted before playRounds, which reduces the troop numbers in place.
    Fight fight{.armies = troopsOf(state)};
    fight.winner = playRounds(state, fight.actions);
    fight.survivors = troopsOf(state);
    return fight;
}

}  // namespace battle
