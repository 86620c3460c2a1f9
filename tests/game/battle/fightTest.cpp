// The expected fights were worked out draw by draw, by a calculation that shares nothing with the rules' code.
#include "game/battle/model/fight.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using namespace battle;
using Lines = std::vector<std::string>;

/// `kind`: type, class, attack type. `body`: attack, health, destroy, defend. `ratings`: dodge, precision, strike,
/// armor.
DiscipleRow troop(std::array<int, 3> kind, std::array<double, 4> body, std::array<double, 4> ratings = {}, int halo = 0,
                  int skill = 0, std::vector<int> atkRestrain = {}, std::vector<int> defRestrain = {}) {
    // Designated initializers must follow the order in which the row declares its fields, which is
    // not the order of the arrays: defence is read from body[3] before destroy from body[2], and
    // strike and armor before dodge and precision.
    return {.DiscipleType = kind[0],
            .Job = kind[1],
            .Attack = body[0],
            .Health = body[1],
            .Defend = body[3],
            .Destroy = body[2],
            .Strike = ratings[2],
            .Armor = ratings[3],
            .Dodge = ratings[0],
            .Precision = ratings[1],
            .AttackType = kind[2],
            .HaloId = halo,
            .AtkRestrain = atkRestrain,
            .DefRestrain = defRestrain,
            .SkillId = skill};
}

// Types 1 to 7 use all four attack types between them, and each names the halo of its own number.
// Type 7 has skill 0, for which there is no row, and type 3 names restraint 9, which is missing
// from the restraints below.
const std::vector<DiscipleRow> troops{
    troop({1, 1, 1}, {25, 200, 0, 20}, {200, 195, 200, 205}, 1, 2, {1}, {2}),
    troop({2, 2, 2}, {100, 150, 30, 0}, {245, 200, 260, 195}, 2, 5, {}, {}),
    troop({3, 3, 3}, {50, 150, 10, 5}, {195, 200, 225, 200}, 3, 1, {3, 9}, {}),
    troop({4, 4, 4}, {25, 100, 0, 0}, {200, 205, 195, 200}, 4, 4, {1, 4}, {}),
    troop({5, 1, 4}, {12, 310, 0, 140}, {230, 180, 190, 240}, 5, 5, {}, {2, 4}),
    troop({6, 4, 1}, {33, 90, 7, 0}, {260, 150, 300, 150}, 6, 3, {}, {}),
    troop({7, 2, 3}, {40, 170, 0, 0}, {210, 210, 210, 210}, 7, 0, {}, {}),
};
const std::vector<HaloRow> halos{{1, 1, "Damage", 10},      {2, 1, "Dodge", 15},   {3, 0, "Damage", -10},
                                 {4, 0, "Job4Damage", -15}, {5, 1, "Damage", -15}, {6, 1, "Destroy", 24},
                                 {7, 0, "Protect", -10}};
// The first column is both the number a troop names and the kind of skill: 1 to 3 are timed buffs,
// 4 is damage over time, 5 is stacks. "ATTACK" in capitals must be read as the same value as
// "Attack".
const std::vector<BattleSkillRow> skills{{1, "Attack", 10, 2, 1},
                                         {2, "Protect", 10, 2, 1},
                                         {3, "ATTACK", -10, 2, 0},
                                         {4, "Damage", 9, 2, 0},
                                         {5, "Attack", 5, 3, 1}};
// The second and third columns go in pairs, field and value, so row 2 names class 4 together with
// attack type 4.
const std::vector<RestrainRow> restraints{{1, {"Job"}, {2}, "Damage", 20},
                                          {2, {"Job", "AttackType"}, {4, 4}, "Protect", 10},
                                          {3, {}, {}, "Damage", 7.5},
                                          {4, {"DiscipleType"}, {3}, "Other", 50}};
// Must stay below the four lists: globals of one file are initialized in the order they are
// defined, and these have to be filled before they are used here.
const Tables richTables{troops, halos, skills, restraints};

/// "B1 (37/0) 1:385!/2 3:miss": B's slot 1 takes 37 damage over time and loses none, hits slot 1 critically for 385,
/// which kills 2, and misses slot 3.
std::string told(const Action& action) {
    std::string line = fmt::format("{}{}", action.side == Side::A ? "A" : "B", action.pos);
    if (const auto& hit = action.damageOverTime) line += fmt::format(" ({}/{})", hit->damage, hit->dieNum);
    for (const Hit& hit : action.hits) {
        // A dodged hit prints no numbers, so a fight that differs only in what a miss carries
        // reads the same.
        line += hit.isDodged ? fmt::format(" {}:miss", hit.pos)
                             : fmt::format(" {}:{}{}/{}", hit.pos, hit.damage, hit.isStrike ? "!" : "", hit.dieNum);
    }
    return line;
}

Lines told(const Fight& fight, std::size_t count) {
    Lines lines;
    // Asking for more actions than were fought gives a shorter list instead of reading past the
    // end, so a generous count also proves that the fight stopped where expected.
    for (std::size_t index = 0; index < std::min(count, fight.actions.size()); ++index) {
        lines.push_back(told(fight.actions[index]));
    }
    return lines;
}

std::vector<std::int64_t> counts(const Formation& armies) {
    std::vector<std::int64_t> numbers;
    for (const auto& army : armies) numbers.push_back(army.num);
    return numbers;
}

Formation inSlots(const std::vector<int>& slots, int type, std::int64_t number) {
    Formation armies;
    for (const int pos : slots) armies.push_back({type, number, pos});
    return armies;
}

TEST(BattleRandom, MatchesTheServer) {
    // The first five draws come from a generator nobody has seeded, so its starting state is
    // pinned along with its sequence.
    battleRandom::Generator generator;
    for (const int draw : {49, 68, 39, 66, 33}) EXPECT_EQ(generator.randint(100), draw);
    generator.randomseed(0);
    EXPECT_EQ(generator.randint(100), 24);
}

TEST(Fight, TwelveArmiesWithEverySkillHaloAndRestraint) {
    const FightInitData setup{
        .A = {.armys = {{4, 90, 6}, {1, 60, 1}, {2, 45, 2}, {3, 70, 3}, {6, 80, 4}, {5, 40, 5}},
              .buffs = {{.job = 4, .attack = 12.5, .strike = 30}, {.job = 1, .health = 33, .dodge = 10}},
              .posbuffs = {{1, {.health = 5, .finalProtect = 8}}}},
        .B = {.armys = {{5, 55, 1}, {7, 65, 2}, {1, 70, 3}, {2, 50, 4}, {4, 120, 5}, {3, 60, 6}},
              .buffs = {{.job = 2, .precision = 9, .armor = 15, .destroy = 11}},
              .posbuffs = {{5, {.defend = 30, .finalDamage = 17}}}},
        .RandomSeed = 20240515};
    // Neither side has a start value, so B opens, and the sides alternate slot by slot; A's slot 6
    // acts last although it is listed first. In the first round A2's 45 troops lose 13, 12 and 21,
    // so in the second it has no turn and A3 follows B2. A5's (63/0) comes from 60 + 191 + 231 =
    // 482 damage: its health of 310 raised by 33 % is 412.3, one troop dies, 69.7 is carried and
    // nine tenths of that is 62.73, rounded up.
    const Lines opening{
        "B1 1:455/1 2:miss 3:571/3 4:miss 5:60/0 6:627/6",
        "A1 1:111/0 2:1671/9 3:1142/5",
        "B2 2:2072/13 5:191/0",
        "A2 2:3666/22",
        "B3 1:915/3 2:1707/12 3:1326/9",
        "A3 3:2661/14 6:3305/22",
        "B4 1:8410!/31",
        "A4 1:458!/1 2:2224/13 3:miss",
        "B5 1:1487/5 2:3210/21 3:2506/17 4:2610/29 5:231/1 6:2610/26",
        "A5 (63/0) 1:38/0 2:475/3 3:387/1 4:503/3 5:401/4 6:486/3",
        "B6 3:3732!/25 6:1938/19",
        "A6 (68/1) 1:54/1 2:1020/6 3:884!/5 4:miss 5:611/6 6:739/5",
        "B1 (37/0) 1:385/2 3:550/3 4:573/6 5:58/0 6:573/6",
        "A1 (54/0) 1:34/0 2:510/3 3:302/1",
        "B2 (42/0) 5:miss",
        "A3 (122/1) 3:551/3 6:1368!/9",
        "B3 (115/1) 1:miss 5:miss 3:720/5",
        "A4 (30/0) 1:258!/1 2:miss 3:2182!/11",
        "B4 (48/0) 1:4776/17",
        "A5 (172/0) 1:miss 2:447/3 3:411/2 4:miss 5:357/3 6:459/3",
        "B5 (63/1) 1:1536/6 3:2214/15 4:2306/26 5:205/1 6:2306/23",
        "A6 (20/0) 1:miss 2:miss 3:miss 4:242/2 5:145/1 6:miss",
        "B6 (52/0) 6:1094/11",
    };
    const Fight fight = decide(setup, richTables);
    EXPECT_EQ(told(fight, opening.size()), opening);
    // The opening lines cover only the first 23 actions; the total, the last action and the
    // survivors hold the rest of the fight, since one draw more or less would shift everything
    // after it.
    ASSERT_EQ(fight.actions.size(), 96u);
    EXPECT_EQ(told(fight.actions.back()), "B4 5:728/2");
    EXPECT_EQ(fight.winner, Side::B);
    // An army that was wiped out keeps its place with 0, as B's second does, so the list stays
    // aligned with the line-up.
    EXPECT_EQ(counts(fight.survivors.B), (std::vector<std::int64_t>{50, 0, 15, 35, 91, 4}));
}

TEST(Fight, AnArmyThatDiesOfPoisonDoesNotAttack) {
    const Fight fight = decide(
        {.A = {.armys = {{4, 8, 2}}}, .B = {.armys = {{1, 2, 4}, {2, 3, 6}}}, .RandomSeed = -7, .StartSide = "A"},
        richTables);
    // B4 carries 152, takes nine tenths of it as 137, and the 289 kill one of its two. The next 84
    // bring the carried 89 to 173, poison adds 156, and the 329 kill the last one: its line ends
    // without a hit. B6 has already fallen to the 150 before its turn. Nine actions are asked for
    // and five come, so the fight ends there.
    EXPECT_EQ(told(fight, 9), (Lines{"A2 4:152/0 6:240/1", "B4 (137/1) 2:28/0", "B6 (81/1) 2:286!/3",
                                     "A2 4:84/0 6:150/1", "B4 (156/1)"}));
    EXPECT_EQ(fight.winner, Side::A);
}

TEST(Fight, TheDefenderHoldsAfterFortyRounds) {
    const std::vector slots{1, 2, 3, 4, 5, 6};
    const Fight fight =
        decide({.A = {.armys = inSlots(slots, 5, 900), .buffs = {{.job = 1, .health = 900}}},
                .B = {.armys = inSlots(slots, 5, 1000), .buffs = {{.job = 1, .health = 900, .strike = 60}}},
                .RandomSeed = 99},
               richTables);
    // Twelve armies for forty rounds make 480 actions, so no army fell. B keeps more troops in
    // every slot and still loses, because time running out favours A.
    EXPECT_EQ(fight.actions.size(), 480u);
    EXPECT_EQ(fight.winner, Side::A);
    EXPECT_EQ(counts(fight.survivors.A), (std::vector<std::int64_t>{799, 796, 795, 796, 794, 801}));
    EXPECT_EQ(counts(fight.survivors.B), (std::vector<std::int64_t>{936, 935, 932, 936, 936, 936}));
}

// A draw succeeds when it is not above the chance. With 9.999999999999998 % a 9 dodges and a 10
// does not, whereas with exactly 25 % a 25 still dodges; rounding the chance first would turn the
// 10 and the 20 into successes.
TEST(Fight, AChanceJustShortOfAWholeNumberLosesThatDraw) {
    // A lead of 25 gives 9.999999999999998 % to dodge and 19.999999999999996 % to strike; one of 100 exactly 25 % to
    // dodge.
    const struct {
        double dodge;
        double strike;
        int seed;
        const char* expected;
    } cases[] = {
        {25, 0, 38097, "B1 1:miss"},    // draws 9
        {25, 0, 22614, "B1 1:250/1"},   // 10
        {0, 25, 12295, "B1 1:500!/2"},  // 19
        {0, 25, 61320, "B1 1:250/1"},   // 20
        {100, 0, 48417, "B1 1:miss"},   // 25
        {100, 0, 32938, "B1 1:250/1"},  // 26
    };
    for (const auto& [dodge, strike, seed, expected] : cases) {
        // Both sides field this same row, so with precision and armor at 0 the ratings are
        // themselves the lead. A plain hit is 10 × 25 = 250 and a critical one twice that.
        const std::vector kinds{troop({1, 1, 2}, {25, 200}, {dodge, 0, strike, 0})};
        const SideSetup side{.armys = {{1, 10, 1}}};
        EXPECT_EQ(told(decide({.A = side, .B = side, .RandomSeed = seed}, {kinds}), 1), Lines{expected}) << seed;
    }
}

// Slots 1 to 3 stand before 4 to 6, making columns 1/4, 2/5 and 3/6. Type 1 hits the foremost
// enemy of each column, so 4 comes before 2 when slot 1 is empty. Type 2 hits one enemy and type 3
// a whole column, both turning to another column when their own is empty. Type 4 hits everyone in
// slot order, however they were listed. An unknown type, 9, still acts but hits nobody.
TEST(Fight, TargetsByAttackType) {
    const struct {
        int attackType;
        int from;
        std::vector<int> enemies;
        std::vector<int> expected;
    } cases[] = {
        {1, 3, {2, 4}, {4, 2}},    {2, 6, {1, 5}, {5}},          {2, 2, {1, 6}, {6}}, {3, 5, {1, 6}, {6}},
        {3, 3, {1, 2, 5}, {2, 5}}, {4, 1, {6, 2, 3}, {2, 3, 6}}, {9, 1, {1}, {}},
    };
    for (const auto& [attackType, from, enemies, expected] : cases) {
        const std::vector kinds{troop({1, 1, attackType}, {1, 100})};
        // With no start values B acts first, so the first action belongs to the attacker under
        // test.
        const Fight fight = decide({.A = {.armys = inSlots(enemies, 1, 5)}, .B = {.armys = {{1, 5, from}}}}, {kinds});
        std::vector<int> targets;
        for (const Hit& hit : fight.actions.at(0).hits) targets.push_back(hit.pos);
        EXPECT_EQ(targets, expected) << attackType << " from " << from;
    }
}

// A tie goes to B, and a side named by the server outweighs the values, even B's 5.
TEST(Fight, TheGreaterStartValueActsFirstUnlessTheServerSays) {
    EXPECT_EQ((FightInitData{.AInfo = {.startValue = 5}, .BInfo = {.startValue = 5}}).startSide(), "B");
    EXPECT_EQ((FightInitData{.AInfo = {.startValue = 6}, .BInfo = {.startValue = 5}}).startSide(), "A");
    EXPECT_EQ((FightInitData{.BInfo = {.startValue = 5}, .StartSide = "A"}).startSide(), "A");
}

TEST(Fight, SurvivesAbsurdSetUps) {
    const std::vector kinds{troop({1, 1, 2}, {25, 200})};
    const Fight healing =
        decide({.A = {.armys = {{1, 10, 1}}, .buffs = {{.job = 1, .finalProtect = 500}}}, .B = {.armys = {{1, 10, 1}}}},
               {kinds});
    // Protection of 500 % would turn the damage negative; it stops at 0, so A neither loses troops
    // nor gains any.
    EXPECT_EQ(told(healing, 1), Lines{"B1 1:0/0"});
    EXPECT_EQ(healing.survivors.A, healing.armies.A);

    // Each of A's three armies is dropped for its own reason: type 77 has no row, the second has
    // no troops, and slot 7 does not exist. With A empty the fight is decided for B without a
    // single action.
    const Fight unplaced =
        decide({.A = {.armys = {{77, 10, 1}, {1, 0, 2}, {1, 10, 7}}}, .B = {.armys = {{1, 10, 1}}}}, {kinds});
    EXPECT_TRUE(unplaced.armies.A.empty());
    EXPECT_TRUE(unplaced.actions.empty());
    EXPECT_EQ(unplaced.winner, Side::B);

    // As percentages, -100 takes the health down to zero and 1e308 drives the damage to the edge
    // of what a double holds, so neither the division by health nor the conversion to whole
    // numbers may upset the verdict.
    const Fight frail = decide({.A = {.armys = {{1, 10, 1}}, .buffs = {{.job = 1, .health = -100}}},
                                .B = {.armys = {{1, 10, 1}}, .buffs = {{.job = 1, .attack = 1e308}}}},
                               {kinds});
    EXPECT_EQ(frail.winner, Side::B);
}

}  // namespace
