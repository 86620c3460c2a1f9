/*
 * Pins what a settlement changes in a running dungeon: the march itself, the reports and the guard
 * counts. SetUp() starts an instance with one spy and one attacking army, both aimed at tile 5, 6,
 * and each test hands a server reply and the march to the settlement function and reads the result
 * back. TearDown() clears the instance, as it is state shared by the whole module.
 */
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/dungeonSettlement.h"
#include "tests/support/requestTest.h"

namespace {

using namespace dungeonMod;

class DungeonSettlementPins : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // The reply gives totals but no remaining numbers, so both sides start with their totals
        // of 700 and 900. Of troop 3, 500 guards are at home and 200 more are in the army, split
        // over two slots.
        const auto reply = fromJson<DungeonReply>(R"({"DungeonId": "d1", "FriendArmyTotalNum": 700,
            "EnemyArmyTotalNum": 900, "SelfNpcData": {"DiscipleData": {"3": 500}},
            "SpyRecordList": [{"Id": "spy", "TargetX": 5, "TargetY": 6, "Status": 24,
                "StartTime": "2024-03-10 10:00:00", "EndTime": "2024-03-10 11:00:00"}],
            "FightRecordList": [{"Id": "army", "TargetX": 5, "TargetY": 6, "Status": 21,
                "StartTime": "2024-03-10 10:00:00", "EndTime": "2024-03-10 10:30:00",
                "ArmyTypeList": [3, 3], "ArmyNumList": [150, 50]}]})");
        initDungeonRuntime(reply);
        saveSelfDungeonData(reply.SelfNpcData);
    }
    void TearDown() override {
        cleanDungeonRuntime();
        RequestTest::TearDown();
    }
};

// A spy turns back from its target at the server's time and leaves a fresh report of that tile; once home it is gone.
TEST_F(DungeonSettlementPins, ASpyTurnsBackWithAReportOfItsTileAndIsGoneOnceHome) {
    const auto spy = getDungeonFightRecordById("spy");
    handleAfterDungeonSpyArrive(
        fromJson<dungeonData::SpyArrival>(R"({"EndTime": "2024-03-10 11:20:00", "SpyShortReport": {"Id": "s1"}})"),
        spy);
    // The way back begins when the way out ended, so the old EndTime of 11:00 becomes the
    // StartTime, and only the new end is taken from the reply.
    EXPECT_EQ(spy->StartTime, "2024-03-10 11:00:00");
    EXPECT_EQ(spy->EndTime, "2024-03-10 11:20:00");
    EXPECT_EQ(spy->Status, enums::fightStatus::DUNGEON_SPY_RETURN);
    const auto report = getDungeonSpyReportList().at(0);
    EXPECT_EQ(report->Id, "s1");
    // The reply's report holds just an id; the tile is filled in from the march.
    EXPECT_EQ(report->TargetX, 5);
    EXPECT_EQ(report->TargetY, 6);
    EXPECT_EQ(report->ReportTime, in(0));
    handleAfterDungeonSpyReturn({}, spy);
    EXPECT_FALSE(getDungeonFightRecordById("spy"));
    EXPECT_TRUE(getDungeonFightRecordById("army"));
}

// A won attack turns back under the status the server names, and its report is the attacker's win with the awards.
TEST_F(DungeonSettlementPins, AWonAttackTurnsBackUnderTheServersStatusWithItsAwards) {
    const auto march = getDungeonFightRecordById("army");
    auto reply = fromJson<dungeonData::AttackArrival>(R"({"ReturnTime": "2024-03-10 10:50:00", "Status": 23,
        "Rewards": "3,11,2;1,1,500", "ReturnArmy": [{"pos": 1, "type": 3, "num": 140}],
        "BattleShortReport": {"Id": "f1", "ADeadNum": 60, "DDeadNum": 100}})");
    handleAfterDungeonFight(reply, march);
    EXPECT_EQ(march->StartTime, "2024-03-10 10:30:00");
    EXPECT_EQ(march->EndTime, "2024-03-10 10:50:00");
    // The 23 of the reply is this status.
    EXPECT_EQ(march->Status, enums::fightStatus::DUNGEON_RECALL_RETURN);
    const auto report = getDungeonFightReportList().at(0);
    EXPECT_EQ(report->IsAttacker, 1);
    EXPECT_EQ(report->IsWinner, 1);
    EXPECT_EQ(report->Rewards, "3,11,2;1,1,500");
    EXPECT_EQ(report->ReportTime, in(0));
    // The losses come off what was left: 700 less 60 for the own side and 900 less 100 for the
    // enemy.
    EXPECT_EQ(getFriendArmyRestNum(), 640);
    EXPECT_EQ(getEnemyArmyRestNum(), 800);
    EXPECT_EQ(getSelfDeadArmyNum(), 60);
    // The total joins the 500 guards at home with the 140 survivors still on their way back, so
    // the dead leave it as soon as the fight is settled, not when the army gets home.
    EXPECT_EQ(getDungeonDiscipleInfo(3)->Total, 640);
}

// The dungeon's kind and the words of each win condition.
TEST_F(DungeonSettlementPins, TheKindAndEachConditionHaveTheirWords) {
    EXPECT_EQ(getDungeonTypeName(1), "进攻战");
    EXPECT_EQ(getDungeonInfo("Durability"), "耐久度");
    // The placeholder stays in the text, to be filled with the number by whoever shows it.
    EXPECT_EQ(getDungeonInfo("KillArmyNum"), "击杀%d名敌方侍卫");
    EXPECT_EQ(getDungeonInfo("DefendCount"), "防守次数");
    EXPECT_EQ(getDungeonInfo("RestDiscipleNum"), "剩余侍卫数量");
}

}  // namespace
