/*
 * Settles marches whose time has run out by asking for their outcome and applying the reply. Each
 * test puts overdue marches in the tables, calls settleNext with a CompletionCheck and answers the
 * request. The check is shared between calls and tells whether one is still open, which keeps a
 * second march waiting.
 */
#include "game/hud/model/incomingMarches.h"
#include "game/rules/runtimeLookups.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;
using enum enums::fightStatus;

using IncomingMarchRules = RequestTest;

// A spy is asked about as one; the others not.
TEST_F(IncomingMarchRules, TheOutcomeOfASpyIsAskedAsASpys) {
    for (const auto& [status, isSpy] : {std::pair{GO_SPY, 1}, {MARCH, 0}}) {
        TbEnemyFight = {makeRow<IncomingMarch>({.Id = "e1", .Status = status, .ET = in(-1)})};
        CompletionCheck check;
        incomingMarches::settleNext(check);
        // Stat 10 removes the march for either kind, so the two cases differ only in the IsSpy
        // they ask with.
        answer(R"({"FightRecordId": "e1", "IsSpy": )" + std::to_string(isSpy) + "}", R"({"Stat": 10})");
        EXPECT_TRUE(TbEnemyFight.empty());
    }
}

// "Not yet" gives the march five more seconds.
TEST_F(IncomingMarchRules, NotYetGivesTheMarchFiveSecondsMore) {
    TbEnemyFight = {makeRow<IncomingMarch>({.Id = "e1", .Status = MARCH, .ET = in(-3)})};
    CompletionCheck check;
    incomingMarches::settleNext(check);
    answer(R"({"FightRecordId": "e1"})", R"({"Stat": 2})");
    ASSERT_EQ(TbEnemyFight.size(), 1U);
    // The five seconds count from now, not from the old end: three seconds overdue becomes five
    // ahead, not two.
    EXPECT_EQ(TbEnemyFight[0]->ET, in(5));
    EXPECT_FALSE(check.isAsking());
}

// A battle at the city is applied 1.6 s after the reply, and nothing else is asked meanwhile.
TEST_F(IncomingMarchRules, ABattleAtTheCityIsAppliedAfterItsDelay) {
    TbEnemyFight = {makeRow<IncomingMarch>({.Id = "e1", .Status = MARCH, .ET = in(-1)})};
    // This march is due as well, so only the open check can hold it back.
    TbFriendFight = {makeRow<IncomingMarch>({.Id = "f1", .Status = GO_DEFEND, .ET = in(-1)})};
    CompletionCheck check;
    incomingMarches::settleNext(check);
    answer(
        R"({"FightRecordId": "e1"})",
        R"({"Stat": 0, "BattleShortReport": {"Id": 9, "ReportId": 9, "IsWinner": 1}, "ResNumList": [1, 2, 3, 4, 5]})");
    // 1590 ms falls just short of the delay; the 20 ms further down carry it past, to 1610.
    engine::step(1590ms);
    EXPECT_TRUE(check.isAsking());
    EXPECT_EQ(TbEnemyFight.size(), 1U);
    incomingMarches::settleNext(check);
    EXPECT_FALSE(hasSent());
    engine::step(20ms);
    EXPECT_FALSE(check.isAsking());
    EXPECT_TRUE(TbEnemyFight.empty());
    // With the enemy's march gone and the check free, the same call now reaches the ally's.
    incomingMarches::settleNext(check);
    answer(R"({"FightRecordId": "f1"})", R"({"Stat": 0, "ArmyTypeList": [1], "ArmyNumList": [30]})");
    EXPECT_EQ(TbFriendFight[0]->Status, DEFEND);
}

}  // namespace
