// Which value each halo changes and on whom, which army a skill's buff goes to, the kinds that do nothing, and what
// the stacks add to; each case is worked out by hand from the rules.
#include <gtest/gtest.h>

#include "game/battle/model/battleLogicUtils.h"
#include "game/battle/model/battleSkillMod.h"
#include "tests/game/battle/battleArmies.h"

namespace {

using namespace battle;

using battleArmies::place;
using battleArmies::plainTroop;

TEST(SkillPins, EachHaloKeyChangesItsOwnValue) {
    const struct {
        const char* key;
        double HaloBuff::*value;
    } keys[] = {
        {"Damage", &HaloBuff::damage},   {"Protect", &HaloBuff::protect}, {"Job4Damage", &HaloBuff::job4damage},
        {"Destroy", &HaloBuff::destroy}, {"Defend", &HaloBuff::defend},   {"Precision", &HaloBuff::precision},
        {"Dodge", &HaloBuff::dodge},     {"Strike", &HaloBuff::strike},
    };
    const double HaloBuff::*all[] = {&HaloBuff::precision, &HaloBuff::dodge,   &HaloBuff::strike,
                                     &HaloBuff::armor,     &HaloBuff::destroy, &HaloBuff::defend,
                                     &HaloBuff::damage,    &HaloBuff::protect, &HaloBuff::job4damage};
    for (const auto& [key, value] : keys) {
        SCOPED_TRACE(key);
        const HaloRow halo{1, 1, key, 7};
        State state;
        place(state, Side::A, 1, &halo);
        place(state, Side::A, 4);
        place(state, Side::B, 1);
        battleSkillMod::refreshArmyHalo(state);
        for (Army* army : state.A.living()) {
            for (const auto field : all) EXPECT_EQ(army->haloBuff.*field, field == value ? 7 : 0);
        }
        for (const auto field : all) EXPECT_EQ(state.B.at(1)->haloBuff.*field, 0);
    }
}

// Any IsSelf other than 0 works on the own side; the strongest by absolute value wins, a lowering one too.
TEST(SkillPins, TheStrongestHaloWinsByItsSizeWhicheverWayItGoes) {
    const HaloRow up10{1, 2, "Damage", 10};
    const HaloRow down15{2, 2, "Damage", -15};
    State state;
    place(state, Side::B, 1, &up10);
    place(state, Side::B, 2, &down15);
    place(state, Side::A, 1);
    battleSkillMod::refreshArmyHalo(state);
    for (Army* army : state.B.living()) EXPECT_EQ(army->haloBuff.damage, -15);
    EXPECT_EQ(state.A.at(1)->haloBuff.damage, 0);
}

// A timed buff goes to the attacker only for IsSelf 1; kinds beyond 1 to 5 do nothing.
TEST(SkillPins, ATimedBuffGoesToTheAttackerOnlyForIsSelfOne) {
    for (const auto& [isSelf, onAttacker] : {std::pair{1, true}, {0, false}, {2, false}}) {
        SCOPED_TRACE(isSelf);
        const BattleSkillRow skill{3, "attack", 10, 2, isSelf};
        State state;
        Army& attacker = place(state, Side::B, 1);
        Army& target = place(state, Side::A, 1);
        attacker.skillCfg = &skill;
        battleSkillMod::executeSkill(attacker, target);
        EXPECT_EQ(attacker.skillBuff.T1.size(), onAttacker ? 1U : 0U);
        EXPECT_EQ(target.skillBuff.T1.size(), onAttacker ? 0U : 1U);
        // "attack" in any case is the attack.
        EXPECT_EQ(battleSkillMod::calSkillBuffEffect(onAttacker ? attacker : target, SkillStat::attack), 10);
    }
    for (const int kind : {0, 6}) {
        const BattleSkillRow skill{kind, "Attack", 10, 2, 1};
        State state;
        Army& attacker = place(state, Side::B, 1);
        Army& target = place(state, Side::A, 1);
        attacker.skillCfg = &skill;
        battleSkillMod::executeSkill(attacker, target);
        EXPECT_TRUE(attacker.skillBuff.T1.empty()) << kind;
        EXPECT_FALSE(target.skillBuff.NSHJC) << kind;
        EXPECT_FALSE(attacker.skillBuff.TJJJC) << kind;
    }
}

// Stacks add to the attack alone; a spent buff adds nothing.
TEST(SkillPins, StacksAddToTheAttackAlone) {
    const BattleSkillRow stacks{5, "Attack", 4, 3, 1};
    State state;
    Army& attacker = place(state, Side::B, 1);
    attacker.skillCfg = &stacks;
    battleSkillMod::executeSkill(attacker, place(state, Side::A, 1));
    battleSkillMod::executeSkill(attacker, place(state, Side::A, 2));
    attacker.skillBuff.T1.push_back({1, SkillStat::protect, 6, 1});
    attacker.skillBuff.T1.push_back({2, SkillStat::protect, 9, 0});
    EXPECT_EQ(battleSkillMod::calSkillBuffEffect(attacker, SkillStat::attack), 8);
    EXPECT_EQ(battleSkillMod::calSkillBuffEffect(attacker, SkillStat::protect), 6);
    // The end of an action leaves the stacks.
    battleSkillMod::afterActionHandler(attacker);
    EXPECT_EQ(attacker.skillBuff.TJJJC->overlap, 2);
    EXPECT_EQ(battleSkillMod::calSkillBuffEffect(attacker, SkillStat::protect), 0);
}

}  // namespace
