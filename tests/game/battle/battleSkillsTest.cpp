// Each expectation is worked out by hand from the rules of halos, skills and losses.
#include <gtest/gtest.h>

#include "game/battle/model/battleLogicUtils.h"
#include "game/battle/model/battleSkillMod.h"
#include "tests/game/battle/battleArmies.h"

namespace {

using namespace battle;

using battleArmies::place;
using battleArmies::plainTroop;

// The strongest row is picked by size, separately for each kind and for each side a halo comes
// from, and the picks are then added. In the first case A's own 15 beats its own 10, the enemy's
// -10 falls on A as well, and 15 - 10 gives 5. B, whose one halo works on its enemies, stays at 0.
TEST(Halos, TheStrongestOfEachKindCountsOnceOnItsReceivers) {
    const HaloRow up10{1, 1, "Damage", 10};
    const HaloRow up15{2, 1, "Damage", 15};
    const HaloRow enemyDown10{3, 0, "Damage", -10};
    const HaloRow down10{4, 1, "Damage", -10};
    const HaloRow dodge{5, 1, "Dodge", 7};
    struct Case {
        std::vector<const HaloRow*> ofA;
        std::vector<const HaloRow*> ofB;
        double damageOfA;
        double damageOfB;
        double dodgeOfA;
    };
    const Case cases[] = {
        {{&up10, &up15}, {&enemyDown10}, 5, 0, 0},
        // Equal strength: the earlier slot's row wins.
        {{&up10, &down10}, {nullptr}, 10, 0, 0},
        {{&down10, &up10}, {nullptr}, -10, 0, 0},
        // Different kinds add up.
        {{&up10, &dodge}, {&up15}, 10, 15, 7},
    };
    for (const auto& [ofA, ofB, damageOfA, damageOfB, dodgeOfA] : cases) {
        State state;
        for (int pos = 1; pos <= std::ssize(ofA); ++pos) place(state, Side::A, pos, ofA[pos - 1]);
        // A null row still places an army, so B has somebody whose untouched values can be read;
        // an empty list would leave the check over B's living with nothing to look at.
        for (int pos = 1; pos <= std::ssize(ofB); ++pos) place(state, Side::B, pos, ofB[pos - 1]);
        battleSkillMod::refreshArmyHalo(state);
        for (Army* army : state.A.living()) {
            EXPECT_EQ(army->haloBuff.damage, damageOfA);
            EXPECT_EQ(army->haloBuff.dodge, dodgeOfA);
        }
        for (Army* army : state.B.living()) EXPECT_EQ(army->haloBuff.damage, damageOfB);
    }
}

// The holder's own actions count the buff down: 2 falls to 1 after the first and the buff is gone
// after the second. Using the skill again in between finds it still standing and leaves the 1 as
// it is.
TEST(Skills, ATimedBuffIsNeitherAddedTwiceNorRenewedAndLastsItsHoldersActions) {
    const BattleSkillRow selfAttack{1, "Attack", 10, 2, 1};
    const BattleSkillRow targetProtect{2, "Protect", 10, 2, 0};
    State state;
    Army& attacker = place(state, Side::B, 1);
    attacker.skillCfg = &selfAttack;
    // The skill runs once for each of three targets, yet its buff stands on the attacker once, at
    // 10 and not at 30.
    for (int pos = 1; pos <= 3; ++pos) battleSkillMod::executeSkill(attacker, place(state, Side::A, pos));
    ASSERT_EQ(attacker.skillBuff.T1.size(), 1U);
    EXPECT_EQ(battleSkillMod::calSkillBuffEffect(attacker, SkillStat::attack), 10);
    battleSkillMod::afterActionHandler(attacker);
    EXPECT_EQ(attacker.skillBuff.T1.at(0).sustain, 1);
    battleSkillMod::executeSkill(attacker, *state.A.at(1));
    EXPECT_EQ(attacker.skillBuff.T1.at(0).sustain, 1);
    battleSkillMod::afterActionHandler(attacker);
    EXPECT_TRUE(attacker.skillBuff.T1.empty());

    // A second kind on the same holder is a second buff.
    Army& target = *state.A.at(2);
    attacker.skillCfg = &targetProtect;
    // This row's last column is 0, so the protection lands on the target. The attack buff that
    // follows goes to the attacker, whose earlier one has run out and can therefore be given
    // afresh; each list ends with one entry.
    battleSkillMod::executeSkill(attacker, target);
    attacker.skillCfg = &selfAttack;
    battleSkillMod::executeSkill(attacker, target);
    EXPECT_EQ(target.skillBuff.T1.size(), 1U);
    EXPECT_EQ(attacker.skillBuff.T1.size(), 1U);
    EXPECT_EQ(battleSkillMod::calSkillBuffEffect(target, SkillStat::protect), 10);
}

// The row's 5 is what one stack adds and its 3 is how many may gather. The bonus is read after
// every use, since the final 15 alone would not show the climb or that the fourth use added
// nothing.
TEST(Skills, AttackStacksStopAtTheirMost) {
    const BattleSkillRow stacks{5, "Attack", 5, 3, 1};
    State state;
    Army& attacker = place(state, Side::B, 1);
    attacker.skillCfg = &stacks;
    std::vector<double> bonuses;
    for (int pos = 1; pos <= 4; ++pos) {
        battleSkillMod::executeSkill(attacker, place(state, Side::A, pos));
        bonuses.push_back(battleSkillMod::calSkillBuffEffect(attacker, SkillStat::attack));
    }
    EXPECT_EQ(bonuses, (std::vector<double>{5, 10, 15, 15}));
}

TEST(Losses, DamageOverTimeAndHitsCarryWhatKillsNoWholeTroop) {
    struct Case {
        double carried;
        std::int64_t damage;
        std::int64_t lost;
        double carriedAfter;
    };
    // Five tenths of what is carried, against 200 health a troop.
    for (const auto& [carried, damage, lost, carriedAfter] :
         {Case{150, 75, 1, 25}, Case{0, 0, 0, 0}, Case{399, 200, 2, 199}}) {
        State state;
        Army& army = place(state, Side::A, 1);
        // The damage is taken from what is carried and then joins it: 150 × 5 / 10 = 75, and 150 +
        // 75 = 225 kills one troop of 200 health and leaves 25. From 399 come 199.5, counted as
        // 200; the 599 kill two and leave 199.
        army.lastHurt = carried;
        army.skillBuff.NSHJC = DamageOverTime{5, 2};
        const auto hit = battleLogicUtils::beforeActionHandler(state, army);
        // An army that carries nothing still reports a hit, of 0 damage and 0 lost, so a hit being
        // present is no proof of harm.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->damage, damage);
        EXPECT_EQ(hit->dieNum, lost);
        EXPECT_EQ(army.lastHurt, carriedAfter);
        EXPECT_EQ(army.num, 10 - lost);
    }

    // 25 attack, factor 1, no bonus, 10 troops: 250 a hit.
    State state;
    Army& attacker = place(state, Side::B, 1);
    Army& target = place(state, Side::A, 1);
    const auto first = battleLogicUtils::attackHandler(state, attacker, target);
    EXPECT_EQ(first.damage, 250);
    EXPECT_EQ(first.dieNum, 1);
    EXPECT_EQ(target.lastHurt, 50);
    // The 50 left over joins the second 250: 300 kills one more troop and leaves 100.
    const auto second = battleLogicUtils::attackHandler(state, attacker, target);
    EXPECT_EQ(second.dieNum, 1);
    EXPECT_EQ(target.lastHurt, 100);
    EXPECT_EQ(target.num, 8);
}

// Defence above penetration takes its share of 125 off the factor, so 62.5 leaves 0.5 and 250
// becomes 125. Restraint percentages are summed before they apply: 20 + 20 - 10 = 30 turns 250
// into 325, where multiplying them one after the other would give 315.
TEST(Hits, PenetrationRestraintsAndOverkill) {
    const RestrainRow moreDamage{1, {"Job"}, {1}, "Damage", 20};
    const RestrainRow lessDamage{2, {"Job"}, {1}, "Protect", 10};
    const RestrainRow damageOnDefence{3, {}, {}, "Damage", 50};
    const RestrainRow protectOnAttack{4, {}, {}, "Protect", 50};
    struct Case {
        double defend;
        std::vector<const RestrainRow*> ofAttacker;
        std::vector<const RestrainRow*> ofTarget;
        std::int64_t damage;
        bool hasAtkRestrain;
        bool hasDefRestrain;
    };
    // 25 attack and 10 troops against no defence give 250.
    const Case cases[] = {
        {0, {}, {}, 250, false, false},
        {62.5, {}, {}, 125, false, false},
        // 125 points of defence over penetration bring the factor to 0, raised to 0.1.
        {125, {}, {}, 25, false, false},
        {500, {}, {}, 25, false, false},
        {0, {&moreDamage}, {}, 300, true, false},
        {0, {}, {&lessDamage}, 225, false, true},
        {0, {&moreDamage, &moreDamage}, {&lessDamage}, 325, true, true},
        // A restraint of the other kind only sets its flag.
        {0, {&protectOnAttack}, {&damageOnDefence}, 250, true, true},
    };
    for (const auto& [defend, ofAttacker, ofTarget, damage, hasAtkRestrain, hasDefRestrain] : cases) {
        State state;
        // The two slots differ because each restraint list is indexed by the opponent's slot less
        // one: the attacker fills entry 2 and the target entry 1. With equal slots a mixed-up
        // index would go unnoticed.
        Army& attacker = place(state, Side::B, 2);
        Army& target = place(state, Side::A, 3);
        target.defend = defend;
        for (const RestrainRow* row : ofAttacker) attacker.atkRestrain.at(target.pos - 1).push_back(row);
        for (const RestrainRow* row : ofTarget) target.defRestrain.at(attacker.pos - 1).push_back(row);
        const Hit hit = battleLogicUtils::attackHandler(state, attacker, target);
        EXPECT_EQ(hit.damage, damage) << defend;
        EXPECT_EQ(hit.hasAtkRestrain, hasAtkRestrain);
        EXPECT_EQ(hit.hasDefRestrain, hasDefRestrain);
    }

    // Three troops that take the damage of ten show ten lost and leave their slot, and the halos wait for the next
    // action.
    State state;
    Army& attacker = place(state, Side::B, 1);
    attacker.num = 80;
    Army& target = place(state, Side::A, 1, nullptr, 3);
    // Cleared first, so that the true read below can come only from the hit that empties the slot.
    state.needRefreshHaloBuff = false;
    // 80 × 25 = 2000 damage over 200 health gives 10 lost, which is not capped at the three who
    // stood; only the troops left stop at 0. The slot is null afterwards, so the outcome is read
    // from the hit.
    const Hit hit = battleLogicUtils::attackHandler(state, attacker, target);
    EXPECT_EQ(hit.damage, 2000);
    EXPECT_EQ(hit.dieNum, 10);
    EXPECT_EQ(hit.troopsLeft, 0);
    EXPECT_EQ(state.A.at(1), nullptr);
    EXPECT_TRUE(state.needRefreshHaloBuff);
}

// Where a timed buff ignores a second use, damage over time takes the new length, from 1 up to 3,
// but keeps its earlier 5 against the row's 9. The army without any takes both values from the
// row.
TEST(Skills, RenewedDamageOverTimeKeepsItsStrength) {
    const BattleSkillRow poison{4, "Damage", 9, 3, 0};
    State state;
    Army& attacker = place(state, Side::B, 1);
    attacker.skillCfg = &poison;
    Army& target = place(state, Side::A, 1);
    target.skillBuff.NSHJC = DamageOverTime{5, 1};
    battleSkillMod::executeSkill(attacker, target);
    EXPECT_EQ(target.skillBuff.NSHJC->v, 5);
    EXPECT_EQ(target.skillBuff.NSHJC->sustain, 3);
    Army& fresh = place(state, Side::A, 2);
    battleSkillMod::executeSkill(attacker, fresh);
    EXPECT_EQ(fresh.skillBuff.NSHJC->v, 9);
    EXPECT_EQ(fresh.skillBuff.NSHJC->sustain, 3);
}

}  // namespace
