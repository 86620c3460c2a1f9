// An army's attributes from its design row, the first bonus row of its class and its slot's bonus, seen through the
// first two hits of a fight without chances; the numbers are worked out by hand.
#include <gtest/gtest.h>

#include "game/battle/model/fight.h"

namespace {

using namespace battle;

TEST(ArmyAttributes, TheClassBonusAndTheSlotBonusAddUp) {
    // No ratings, so no hit draws a number.
    const std::vector<DiscipleRow> troops{
        {.DiscipleType = 1, .Job = 1, .Attack = 20, .Health = 80, .Destroy = 10, .AttackType = 2},
        {.DiscipleType = 2, .Job = 2, .Attack = 10, .Health = 200, .Defend = 35, .AttackType = 2},
    };
    FightInitData setup{.RandomSeed = 5, .StartSide = "B"};
    setup.B.armys = {{1, 10, 1}};
    // Only the first row of the class counts; the slot's bonus is added to it.
    setup.B.buffs = {{.job = 1, .attack = 50, .destroy = 5, .finalDamage = 10}, {.job = 1, .attack = 1000}};
    setup.B.posbuffs = {{1, {.attack = 50, .health = 25, .destroy = 10}}};
    setup.A.armys = {{2, 10, 1}};
    setup.A.buffs = {{.job = 1, .attack = 500}, {.job = 2, .health = 50, .defend = 5, .finalProtect = 4}};
    setup.A.posbuffs = {{1, {.finalProtect = 1}}, {2, {.finalProtect = 50}}};
    const Fight fight = decide(setup, {troops, {}, {}, {}});
    ASSERT_GE(fight.actions.size(), 2U);

    // B: attack 20 × 2 = 40, penetration 10 + 5 + 10 = 25, 10 % more damage. A: defence 35 + 5 = 40, 5 % less
    // damage, health 200 × 1.5 = 300. 40 × (1 − 15 / 125) = 35.2; × 1.05 × 10 troops = 369.6, so 370: one of A's
    // troops falls and 70 is carried.
    const Action& first = fight.actions[0];
    EXPECT_EQ(first.side, Side::B);
    ASSERT_EQ(first.hits.size(), 1U);
    EXPECT_EQ(first.hits[0].damage, 370);
    EXPECT_EQ(first.hits[0].dieNum, 1);
    // A's nine troops hit for 10 × 1 × 9 = 90 against B's health of 80 × 1.25 = 100: none falls.
    const Action& second = fight.actions[1];
    EXPECT_EQ(second.side, Side::A);
    ASSERT_EQ(second.hits.size(), 1U);
    EXPECT_EQ(second.hits[0].damage, 90);
    EXPECT_EQ(second.hits[0].dieNum, 0);
}

}  // namespace
