/*
 * Pins the sentence that battleSentence builds for a fight, as a table of inputs and expected
 * runs. A run is a piece of text with a number, and both are compared. The rows vary the kind of
 * battle, the side and the names that are filled in.
 */
#include <gmock/gmock.h>

#include "game/mail/model/reportTexts.h"
#include "tests/support/modelTest.h"

namespace {

using namespace reportTexts;
using enum enums::battleType;
using Runs = std::vector<Run>;
using BattleSentences = ModelTest;

// The side turns the sentence round. For WM_RESOURCE_BATTLE an attacker reads 我方攻打了铁无双驻防的木材矿, a
// defender 我方木材矿被铁无双攻打了. WORLD_TOWER_ATK keeps its opening on both sides and loses only the ending
// 的哨塔 when isAttacker is 0.
TEST_F(BattleSentences, EachSideOfEachFightHasItsSentence) {
    const struct {
        Sides sides;
        // The number belongs to the place in the sentence, not to the name: in the
        // SELF_DEFEND_FRIEND attack 柳如烟 comes first with 8 and later with 14.
        Runs runs;
    } cases[] = {
        {{.targetName = "木材矿", .enemyName = "铁无双", .battleType = WM_RESOURCE_BATTLE, .isAttacker = 1},
         {{"我方攻打了", 14}, {"铁无双", 8}, {"驻防的", 14}, {"木材矿", 6}}},
        {{.targetName = "柳如烟", .battleType = WORLD_TOWER_ATK, .isAttacker = 1},
         {{"我方攻打了", 14}, {"柳如烟", 8}, {"的哨塔", 14}}},
        {{.targetName = "柳如烟", .enemyName = "铁无双", .battleType = SELF_DEFEND_FRIEND, .isAttacker = 1},
         {{"我方攻打了", 14},
          {"柳如烟", 8},
          {",", 14},
          {"铁无双", 8},
          {"驻防", 14},
          {"柳如烟", 14},
          {",抵御本次进攻", 14}}},
        {{.enemyName = "魔王", .battleType = WORLD_BOSS_CHALLENGE_REPORT, .isAttacker = 1},
         {{"我方在魔王战中,对", 14}, {"魔王", 8}, {"发起挑战", 14}}},
        {{.targetName = "木材矿", .enemyName = "铁无双", .battleType = WM_RESOURCE_BATTLE, .isAttacker = 0},
         {{"我方", 14}, {"木材矿", 6}, {"被", 14}, {"铁无双", 8}, {"攻打了", 14}}},
        {{.selfName = "沈孤鸿",
          .targetName = "柳如烟",
          .enemyName = "铁无双",
          .battleType = SELF_DEFEND_FRIEND,
          .isAttacker = 0,
          .owerId = "me",
          .defendId = "ally"},
         {{"我方主城被", 14}, {"铁无双", 6}, {"攻打,驻防部队", 14}, {"沈孤鸿", 8}, {"抵御本次进攻", 14}}},
        {{.enemyName = "魔王", .battleType = WORLD_BOSS_CHALLENGE_REPORT, .isAttacker = 0},
         {{"我方在魔王战中,遭遇", 14}, {"魔王", 8}, {"的挑战", 14}}},
        {{.targetName = "山贼", .enemyName = "山贼", .battleType = DUNGEON_BATTLE, .isAttacker = 1},
         {{"我方攻打了", 14}, {"山贼", 8}}},
        {{.targetName = "山贼", .battleType = WORLD_TOWER_ATK, .isAttacker = 0}, {{"我方攻打了", 14}, {"山贼", 8}}},
    };
    // The lists are compared whole, so a different split into runs fails even if the joined text
    // reads the same.
    for (const auto& [sides, runs] : cases) EXPECT_EQ(battleSentence(sides), runs) << sides.targetName;
}

}  // namespace
