/*
 * Checks how marches and finished jobs are followed over time, with the tests moving the clock
 * themselves. CompletionCheck decides whether the server may be asked about a job, and ownMarches
 * uses it to settle the player's own marches one at a time. Pushes about other marches go to the
 * friend or enemy table, which the tests read directly.
 */
#include <gtest/gtest.h>

#include "game/hud/model/completionCheck.h"
#include "game/hud/model/deadlines.h"
#include "game/hud/model/incomingMarches.h"
#include "game/hud/model/marchPushes.h"
#include "game/hud/model/ownMarches.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/runtimeLookups.h"
#include "platform/clock.h"
#include "tests/support/modelTest.h"

namespace {

using namespace runtime::data;
using enum enums::fightStatus;

class Arrivals : public ModelTest {};

TEST_F(Arrivals, ARefusedJobRestsEverLongerAndHoldsNoOtherBack) {
    CompletionCheck check;
    // The rest doubles from 5 s to 160 s and then stops at 300 s instead of 320 s. While a job
    // begun is unsettled, no other may be asked about; settling with true starts its rest and
    // frees the others.
    for (const Millis rest : {5s, 10s, 20s, 40s, 80s, 160s, 300s, 300s}) {
        const auto settle = check.begin("hall");
        EXPECT_FALSE(check.mayAsk("farm"));
        settle(true);
        EXPECT_TRUE(check.mayAsk("farm"));
        engine::step(rest - 1s);
        EXPECT_FALSE(check.mayAsk("hall"));
        engine::step(1s);
        EXPECT_TRUE(check.mayAsk("hall"));
    }
    // Settling with false leaves no rest behind, even after eight refusals in a row.
    check.begin("hall")(false);
    EXPECT_TRUE(check.mayAsk("hall"));
}

TEST_F(Arrivals, AMarchIsAskedAboutTenTimesAndThenMakesWay) {
    const auto stuck = makeRow<FightRecord>({.Id = "a", .Status = ATK_ROLE, .EndTime = in(-1)});
    const auto visit = makeRow<FightRecord>({.Id = "b", .Status = VISITING, .EndTime = in(0)});
    TbFightRecord = {stuck, visit};
    CompletionCheck check;
    // The overdue march uses up ten of the twelve ticks. The other two leave the visit alone,
    // because it ends exactly now and is not yet past its end.
    for (int tick = 0; tick < 12; ++tick) ownMarches::settleNext(check);
    EXPECT_EQ(stuck->askNum, 10);
    EXPECT_EQ(visit->Status, VISITING);

    passSeconds(1);
    ownMarches::settleNext(check);
    EXPECT_EQ(visit->Status, RETURN);
    EXPECT_EQ(visit->EndTime, in(20));
}

TEST_F(Arrivals, AnArmyStandsAtItsShareOfTheWay) {
    role.X = role.Y = 100;
    // 25 of 100 s have passed, a quarter of the way. Going out, 100 moves to 110 and 100 to 90; a
    // return is measured from the target, giving 130 and 70. The standing statuses stay at the
    // target.
    FightRecord march{.TargetX = 140, .TargetY = 60, .StartTime = in(-25), .EndTime = in(75)};
    const std::pair<enums::fightStatus, Point> places[] = {
        {MARCH, {110, 90}}, {SPY_RETURN, {130, 70}}, {COLLECT, {140, 60}}, {DEFEND, {140, 60}}};
    for (const auto& [status, place] : places) {
        march.Status = status;
        EXPECT_EQ(ownMarches::placeOf(march), place);
    }
    march.Status = MARCH;
    // A starting tile on the march replaces the role's own: a quarter of the way from 60 to 140 is
    // 80.
    march.FromX = march.FromY = 60;
    EXPECT_EQ(ownMarches::placeOf(march), (Point{80, 60}));
}

TEST_F(Arrivals, MarchesOnThePlayerAreListedByWhoSendsThem) {
    TbAllianceMember.AllianceId = "ours";
    TbFightRecord = {makeRow<FightRecord>({.Id = "own"})};
    // The first two are not listed: one has the id of the player's own march, the other is already
    // returning.
    marchPushes::onMarchTowardPlayer({.Id = "own", .Status = MARCH});
    marchPushes::onMarchTowardPlayer({.Id = "leaving", .Status = RETURN});
    marchPushes::onMarchTowardPlayer({.Id = "ally", .Status = GO_DEFEND, .AllianceId = "ours"});
    marchPushes::onMarchTowardPlayer({.Id = "stranger", .Status = GO_DEFEND, .AllianceId = "theirs"});
    ASSERT_EQ(TbFriendFight.size(), 1u);
    ASSERT_EQ(TbEnemyFight.size(), 1u);

    TbEnemyFight[0]->askNum = 10;
    // A known id renews its row instead of adding one, so the count of questions starts again from
    // 0.
    marchPushes::onMarchTowardPlayer({.Id = "stranger", .Status = MARCH});
    ASSERT_EQ(TbEnemyFight.size(), 1u);
    EXPECT_EQ(TbEnemyFight[0]->askNum, 0);
}

TEST_F(Arrivals, OnlyARecallTakesASeenMarchOffTheList) {
    role.X = role.Y = 100;
    const auto see = [](enums::fightStatus status, const char* name) {
        marchPushes::onMarchSeen({{"Id", "e"}, {"Status", status}, {"Name", name}, {"EX", 100}, {"EY", 100}});
    };
    see(MARCH, "first");
    // Unlike a march pushed toward the player, one seen again keeps its first row, and a return
    // does not remove it.
    see(MARCH, "second");
    see(RETURN, "third");
    ASSERT_EQ(TbEnemyFight.size(), 1u);
    EXPECT_EQ(TbEnemyFight[0]->Name, "first");
    see(CALL_BACK, "fourth");
    EXPECT_TRUE(TbEnemyFight.empty());
}

TEST_F(Arrivals, CursedGuardsLeaveTheTotal) {
    load(TbDisciple, R"([{"DiscipleType": 1, "Count": 80, "RepairCount": 5, "Total": 100}])");
    load(TbFightRecord, R"([{"Id": "a", "ArmyTypeList": [1], "ArmyNumList": [20]}])");
    // 80 - 50 leaves 30 at home and 5 + 50 makes 55 in repair. The total of 50 equals those 30
    // plus the 20 on the march, without the guards in repair.
    marchPushes::onCursed(fromJson<marchPushes::Curse>(R"({"HurtStat": {"1": 50}, "BattleShortReport": {"Id": 1}})"));
    const auto guards = logicMod::getDiscipleInfo(1);
    EXPECT_EQ(guards->Count, 30);
    EXPECT_EQ(guards->RepairCount, 55);
    EXPECT_EQ(guards->Total, 50);
    EXPECT_EQ(runtime::report.unreadNum, 1);
}

// A spy goes home from its arrival for as long as its way out took, from and to the same tiles.
TEST_F(Arrivals, ASpyGoesHomeAsLongAsItCame) {
    // The way out lasts from -100 to 20, which is 120 s, so the way home ends at 20 + 120 = 140.
    const auto home = incomingMarches::spyWayHome(
        {.Id = "s", .Status = GO_SPY, .SX = 3, .SY = 4, .EX = 5, .EY = 6, .ST = in(-100), .ET = in(20)});
    EXPECT_EQ(home.Status, SPY_RETURN);
    EXPECT_EQ(home.ST, in(20));
    EXPECT_EQ(home.ET, in(140));
    EXPECT_EQ((std::vector{home.SX, home.SY, home.EX, home.EY}), (std::vector{3, 4, 5, 6}));
    EXPECT_EQ(home.Id, "s");
}

}  // namespace
