/*
 * Checks what the client's tables hold after the server's replies about marches: battles,
 * gathering, spying, garrisons, and reports. The fixture sets up one march with troops away from
 * home; a test decodes a reply from JSON, passes it with that march to a handler, and reads the
 * tables, the role and the reports back. The march is the very row in the table, so a handler's
 * changes show through both. Counts follow one rule: the total of a type includes those on the
 * march.
 */
#include "game/world/model/marchOutcomes.h"

#include "game/alliance/model/allianceMod.h"
#include "game/hud/model/incomingMarches.h"
#include "game/mail/model/reportRules.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/troopCounts.h"
#include "game/services/model/discipleStrength.h"
#include "game/world/model/formationRules.h"
#include "game/world/model/marchRtUtils.h"
#include "tests/support/modelTest.h"

namespace {

using namespace logicMod;
using namespace runtime::data;
using enums::fightStatus;

class MarchOutcomes : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Type 1 has 10 at home and 20 on the march, 30 in total; type 2 has all its 7 away. The 5
        // wounded are not part of the total.
        load(TbDisciple, R"([{"DiscipleType": 1, "Count": 10, "RepairCount": 5, "Total": 30},
                             {"DiscipleType": 2, "Count": 0, "Total": 7}])");
        load(TbFightRecord, R"([{"Id": 9, "Status": 1, "TargetType": 2, "EndTime": "2024-03-10 11:59:58",
                                 "ArmyTypeList": [1, 2, 0, 0, 0, 0], "ArmyNumList": [20, 7, 0, 0, 0, 0]}])");
        march = TbFightRecord[0];
    }

    static MarchOutcome outcome(std::string_view text) { return readReply<MarchOutcome>(json::decode(text).value()); }

    Row<FightRecord> march;
    // The march's planned end, two seconds before the test's clock, which stands at 12:00:00.
    // Results that should date from the arrival are compared with this and not with in(0).
    const std::string arrival = "2024-03-10 11:59:58";
};

TEST_F(MarchOutcomes, SurvivorsTurnHomeWithTheirSpoils) {
    EXPECT_EQ(getDiscipleTotalNum(1), 30);
    // HurtArmy, Rewards and the report's Extra are texts that need decoding of their own. The
    // second reward names no count, and the enemy's march 3 is listed twice.
    handleAfterArmyFight(outcome(R"({"Stat": 1, "Status": 5, "ReturnTime": "2024-03-10 12:05:00",
        "EndTime": "2024-03-10 13:00:00", "ReturnArmy": [{"pos": 5, "type": 1, "num": 1}], "HurtArmy": "{\"2\": 3}",
        "Rewards": "103,0,500;7,11;", "AddFightExp": 4, "EnemyFightList": [{"Id": 3}, {"Id": 3}],
        "BattleShortReport": {"Id": 70, "ReportId": 71, "IsWinner": 0, "Extra": "{\"MLv\": 6}"}})"),
                         march);

    EXPECT_EQ(generateFormation(*march), (Formation{{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {1, 1, 5}, {0, 0, 6}}));
    EXPECT_EQ(march->Status, fightStatus::RETURN);
    EXPECT_EQ(march->StartTime, in(0));
    // The way home ends at ReturnTime, 12:05:00, and not at the reply's EndTime an hour after
    // noon.
    EXPECT_EQ(march->EndTime, in(300));
    // The 20 that marched leave the total and the one survivor comes back: 30 - 20 + 1 = 11. Type
    // 2 loses its 7 and keeps 3 wounded.
    EXPECT_EQ(getDiscipleInfo(1)->Total, 11);
    EXPECT_EQ(getDiscipleInfo(2)->Total, 0);
    EXPECT_EQ(getDiscipleInfo(2)->RepairCount, 3);
    EXPECT_EQ(role.GameGold, 500);
    // A reward without a count is worth one piece.
    EXPECT_EQ(getItemInfo(enums::goodsType::VALUE_ITEM, 11)->Count, 1);
    EXPECT_EQ(role.TotalFightExp, 4);
    // The two entries with the same id make one row.
    EXPECT_EQ(TbEnemyFight.size(), 1U);

    const auto report = rtUtils::report::getItemAllReport(70);
    // The report takes the time of arrival, so it has to be read from the march before the way
    // home overwrites its end.
    EXPECT_EQ(report->ReportTime, arrival);
    // The reply does not say who attacked; for an own march's battle it is filled in as 1.
    EXPECT_EQ(report->IsAttacker, 1);
    EXPECT_EQ(report->IsWinner, 0);
    EXPECT_EQ(report->Extra.MLv, 6);
}

TEST_F(MarchOutcomes, AMarchThatDiesOutIsRemoved) {
    // A survivor entry with a count of 0 is no survivor: the march goes, and 30 - 20 = 10 remain.
    handleAfterArmyFight(outcome(R"({"Stat": 7, "ReturnArmy": [{"pos": 1, "type": 1, "num": 0}],
                                     "BattleShortReport": {"Id": 70}})"),
                         march);
    EXPECT_TRUE(TbFightRecord.empty());
    EXPECT_EQ(getDiscipleInfo(1)->Total, 10);
    EXPECT_EQ(runtime::report.unreadNum, 1);
}

TEST_F(MarchOutcomes, GatheringStartsOnArrivalAndEndsAtHome) {
    handleAfterArmyArrive(outcome(R"({"Status": 2, "EndTime": "2024-03-10 13:00:00", "EnemyFightList": [{"Id": 3}]})"),
                          march);
    // Gathering counts from the planned arrival, although the reply is handled two seconds later.
    EXPECT_EQ(march->StartTime, arrival);
    // The march was loaded without a target, so it stands at (0, 0).
    EXPECT_TRUE(isArmyCollect(0, 0));
    EXPECT_EQ(runtime::getEnemyFight("3")->Status, fightStatus::MARCH);

    role.GameGold = 5;
    handleAfterArmyReturn(outcome(R"({"ReturnArmy": {"1": 20, "3": 40}, "ResNumList": [1, 2, 3, 4, 5], "GameGold": 6,
                                      "BattleShortReport": {"Id": 70, "IsWinner": 1}})"),
                          march);
    EXPECT_TRUE(TbFightRecord.empty());
    // The 20 return to the 10 at home, while the total stays 30 because it counted them all along.
    // Type 3 was unknown before and gets a row with 40.
    EXPECT_EQ(getDiscipleInfo(1)->Count, 30);
    EXPECT_EQ(getDiscipleInfo(1)->Total, 30);
    EXPECT_EQ(getDiscipleInfo(3)->Total, 40);
    EXPECT_EQ(getResValue(), (ResVector{1, 2, 3, 4, 5}));
    // GameGold in this reply is a gain and not a new balance: 5 + 6.
    EXPECT_EQ(role.GameGold, 11);
    EXPECT_EQ(TbAllReport.at(0)->IsWinner, 1);
    EXPECT_EQ(TbAllReport.at(0)->IsAttacker, 1);
}

TEST_F(MarchOutcomes, ASpyReportsAndTurnsHome) {
    const auto reply = outcome(R"({"EndTime": "2024-03-10 12:01:00", "SpyShortReport": {"Id": 70, "ReportType": 2}})");
    handleAfterSpyArrive(reply, march);
    EXPECT_EQ(march->Status, fightStatus::SPY_RETURN);
    EXPECT_EQ(march->EndTime, in(60));
    // A spy report that does not name the attacker gets 0, unlike a battle report.
    EXPECT_EQ(TbAllReport.at(0)->IsAttacker, 0);
    handleAfterSpyArrive(reply, march);
    // The same reply handled again does not file report 70 a second time.
    EXPECT_EQ(runtime::report.reportNum, 1);
    handleAfterSpyReturn({}, march);
    EXPECT_TRUE(TbFightRecord.empty());
}

TEST_F(MarchOutcomes, ASpyReportKeepsTheSidesThatTheServerGave) {
    // The values contradict the usual filling for a spy report, so the test fails if the handler
    // overwrites what the reply states.
    handleAfterSpyArrive(outcome(R"({"SpyShortReport": {"Id": 70, "ReportType": 2, "IsAttacker": 1, "IsWinner": 0}})"),
                         march);
    EXPECT_EQ(TbAllReport.at(0)->IsAttacker, 1);
    EXPECT_EQ(TbAllReport.at(0)->IsWinner, 0);
    EXPECT_EQ(TbAllReport.at(0)->ReportTime, arrival);
}

TEST_F(MarchOutcomes, BeatingAMonsterOfTheHighestLevelOpensTheNext) {
    using enum enums::atkTargetType;
    struct Case {
        enums::atkTargetType target;
        int targetLv;
        int atkMonsterLv;
        int stat;
        int expected;
    };
    const std::array cases{
        Case{MONSTER, 1, 1, 0, 2},      // the level of a new lord
        Case{MONSTER, 4, 4, 0, 5},      //
        Case{MONSTER, 4, 4, 1, 5},      // lost, with troops left
        Case{MONSTER, 3, 4, 0, 4},      // a lower level opens nothing
        Case{MONSTER, 5, 4, 0, 4},      //
        Case{DYN_MONSTER, 4, 4, 0, 4},  // nor does a dynamic monster
        Case{RESOURCE, 4, 4, 0, 4},
    };
    for (const auto& c : cases) {
        // The handler changes the march and the troops, so each case loads them afresh; this also
        // points march at the new row.
        SetUp();
        role.AtkMonsterLv = c.atkMonsterLv;
        march->TargetType = c.target;
        march->TargetLv = c.targetLv;
        handleAfterArmyFight(outcome(fmt::format(R"({{"Stat": {}, "ReturnArmy": [{{"pos": 1, "type": 1, "num": 3}}],
                                                      "BattleShortReport": {{"Id": 70}}}})",
                                                 c.stat)),
                             march);
        EXPECT_EQ(role.AtkMonsterLv, c.expected) << static_cast<int>(c.target) << " " << c.targetLv;
    }
    SetUp();
    march->TargetLv = 1;
    // Stat is 1 as in the lost case above, but there is no ReturnArmy, and that alone makes the
    // difference.
    handleAfterArmyFight(outcome(R"({"Stat": 1, "BattleShortReport": {"Id": 70}})"), march);
    EXPECT_EQ(role.AtkMonsterLv, 1) << "an army that died out opens nothing";
}

TEST_F(MarchOutcomes, AGarrisonStaysOnlyWithSurvivors) {
    using rtUtils::fightRecord::handleAfterDefendFight;
    handleAfterDefendFight(fromJson<GarrisonFight>(R"({"FightId": 9, "Status": 4, "BadaoLevel": 2, "HurtArmy": {"1": 4},
        "ArmyTypeList": [1, 0, 0, 0, 0, 0], "ArmyNumList": [2, 0, 0, 0, 0, 0], "BattleShortReport": {"Id": 70, "IsWin": 1}})"));
    EXPECT_EQ(rtUtils::fightRecord::getSelfDefendFight(0, 0), march);
    // Wounded are added to those already there, 5 + 4, and the total follows the garrison's new
    // strength: 30 - 20 + 2 = 12.
    EXPECT_EQ(getDiscipleInfo(1)->RepairCount, 9);
    EXPECT_EQ(getDiscipleInfo(1)->Total, 12);
    EXPECT_EQ(TbAllReport.at(0)->IsWinner, 1);
    EXPECT_EQ(role.BadaoLevel, 2);

    // A reply without troops means that nobody is left, and the march is removed.
    handleAfterDefendFight({.FightId = "9"});
    EXPECT_TRUE(TbFightRecord.empty());
    // The march is already gone, but the experience in the reply still reaches the role.
    handleAfterDefendFight({.FightId = "9", .BadaoExp = 8});
    EXPECT_EQ(role.BadaoExp, 8);
}

TEST_F(MarchOutcomes, WoundsAtHomeLeaveNoNegativeCount) {
    const TroopMap wounded{{1, 50}, {4, 6}};
    handleDiscipleReduce(wounded);
    handleDiscipleHurt(wounded);
    // Of 50 wounded only 10 were at home; the count stops at 0, while the wounded rise by the full
    // 50 to 55. Type 4 had no row and gets one.
    EXPECT_EQ(getDiscipleInfo(1)->Count, 0);
    EXPECT_EQ(getDiscipleInfo(1)->RepairCount, 55);
    EXPECT_EQ(getDiscipleInfo(4)->RepairCount, 6);
    // Counts kinds of troops with wounded and not heads, which would be 61.
    EXPECT_EQ(howManyDiscipleNeedTreat(), 2);
    EXPECT_EQ(sortDisciple().front()->DiscipleType, 4);
}

TEST_F(MarchOutcomes, MarchesWithoutTheFlagTakeAQueue) {
    load(TbFightRecord, R"([{"Id": 1, "TargetX": 1}, {"Id": 2, "IsUseQueue": 0}, {"Id": 1, "IsUseQueue": 2}])");
    // Only an explicit 0 frees a march from the queue; a missing flag and the value 2 both take
    // one.
    EXPECT_EQ(rtUtils::fightRecord::getUseQueueFightRecordNum(), 2);
    rtUtils::fightRecord::removeFightRecord("1");
    // Of two rows with the same id only one is removed, the later one: the row with TargetX 1 is
    // still found.
    EXPECT_EQ(getFightRecordData("1")->TargetX, 1);
}

TEST_F(MarchOutcomes, AlliesAreHostileOnlyToALordWithoutAlliance) {
    const auto add = [](const char* id, const char* alliance, fightStatus status, int seconds) {
        rtUtils::enemyFight::addEnemyFight({.Id = id, .Status = status, .AllianceId = alliance, .ET = in(seconds)});
    };
    add("first", "foes", fightStatus::MARCH, 30);
    add("tied", "foes", fightStatus::MARCH, 30);
    add("guard", "foes", fightStatus::DEFEND_FRIEND, 20);
    add("ally", "ours", fightStatus::MARCH, 10);
    // Without an alliance the lord counts "ours" as hostile too, and that march arrives soonest,
    // after 10 seconds.
    EXPECT_EQ(getRecentEnemyFight()->Id, "ally");
    TbAllianceMember.AllianceId = "ours";
    // Now the ally drops out, and "guard" with its 20 seconds does not count because it goes to
    // defend a friend. Of the two at 30 seconds the one added first wins.
    EXPECT_EQ(getRecentEnemyFight()->Id, "first");
    // None of these marches was given a target, so all four head for (0, 0) and go at once.
    rtUtils::enemyFight::removeEnemyFightToXY(0, 0);
    EXPECT_FALSE(getRecentEnemyFight());
}

TEST_F(MarchOutcomes, TheOldestReportsGoWithTheirDetails) {
    for (int id = 1; id <= 105; ++id) {
        const auto kind = id % 2 == 1 ? enums::reportType::SPY_REPORT : enums::reportType::BATTLE_REPORT;
        // Odd ids are spy reports and even ones battle reports; the detail row of each is found
        // under 1000 + id.
        rtUtils::report::insertNewAllReport({.Id = id, .ReportType = kind, .ReportId = 1000 + id});
    }
    load(TbSpyReport, R"([{"Id": 1005}, {"Id": 1007}])");
    load(TbBattleReport, R"([{"ReportId": 1004}])");
    checkTbAllReport();
    // The list holds the newest first. Of 105 reports 100 stay, so ids 1 to 5 go, and with them
    // the details 1004 and 1005; 1007 belongs to report 7, which stays.
    EXPECT_EQ(TbAllReport.back()->Id, 6);
    EXPECT_EQ(runtime::report.reportNum, 100);
    // Trimming does not lower the unread number, even though five unread reports are gone.
    EXPECT_EQ(runtime::report.unreadNum, 105);
    EXPECT_FALSE(getSpyReportInfo(1005));
    EXPECT_FALSE(getBattleReportInfo(1004));
    EXPECT_TRUE(getSpyReportInfo(1007));
}

}  // namespace
