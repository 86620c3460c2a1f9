/*
 * Checks the requests that recruit and cure guards, from the question or request through to the
 * tables a reply changes. Each test sets the player's balance and the guard tables, calls the
 * rule, hands it a reply and compares what is left. Costs are taken from the player once a success
 * comes in, and a refusal leaves balance and queue untouched.
 */
#include <gmock/gmock.h>

#include "game/rules/runtimeLookups.h"
#include "game/services/model/discipleMod.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;
using testing::Contains;
using testing::ElementsAre;
using GuardRequests = RequestTest;

TEST_F(GuardRequests, AHallRecruitsOneBatchAtATimeAndPaysForIt) {
    table("TcDisciple",
          R"([{"DiscipleType": 3, "Job": 1, "AbilityLevel": 1, "Name": "力士", "Need": [0, 0, 10, 20, 0]}])");
    Role.Wood = 100;
    Role.Stone = 50;
    // Hall 115 already has a batch running, so recruiting there must ask the player first and send
    // nothing. Hall 116 below is free.
    TbDiscipleProduceQueue[115] = {makeRow(RecruitBatch{.EndTime = in(60), .BuildingPos = 115})};
    discipleMod::discipleRecruiting(115, 3, 4);
    EXPECT_FALSE(hasSent());
    // The question's box wraps it in two lines.
    const auto texts = shown();
    EXPECT_THAT(texts, Contains("当前练功房侍卫招募队"));
    EXPECT_THAT(texts, Contains("列已满。"));
    engine::shutDown();

    bool isCalled = false;
    discipleMod::discipleRecruiting(116, 3, 4, [&] { isCalled = true; });
    answer(R"({"actionId": 10303, "DiscipleType": 3, "Count": 4, "BuildingPos": 116})",
           R"({"Stat": 3, "Info": "资源不足"})");
    // On a refusal the callback, the queue and the balance must all stay as they were.
    EXPECT_FALSE(isCalled);
    EXPECT_TRUE(logicMod::getDiscipleProduceQueue(116).empty());
    EXPECT_EQ(Role.Wood, 100);
    EXPECT_THAT(prompts, ElementsAre("资源不足"));

    discipleMod::discipleRecruiting(116, 3, 4, [&] { isCalled = true; });
    answer(R"({"BuildingPos": 116})", R"({"Stat": 0, "QueueId": "q9", "EndTime": ")" + in(90) + R"("})");
    EXPECT_TRUE(isCalled);
    EXPECT_EQ(Role.Wood, 60);
    // Four guards cost 4 * 10 = 40 wood and 4 * 20 = 80 food. Only 50 food are held, and the
    // balance stops at 0 instead of going to -30.
    EXPECT_EQ(Role.Stone, 0);
    const auto batch = logicMod::getRecentDisciple(116);
    ASSERT_TRUE(batch);
    // The server gives the id and the end time; count and type are those asked for, as the reply
    // does not repeat them.
    EXPECT_EQ(batch->Id, "q9");
    EXPECT_EQ(batch->ProduceNum, 4);
    EXPECT_EQ(batch->DiscipleType, 3);
    EXPECT_EQ(batch->EndTime, in(90));
}

// The balance changes only when the reply names one: without it the 90 stay, with it they become
// 12. The cost is not worked out here.
TEST_F(GuardRequests, IngotsEndTheCureAndTakeOnlyARepliedBalance) {
    const struct {
        const char* reply;
        std::int64_t ingots;
    } cases[] = {{R"({"Stat": 0, "CureDisciple": {"2": 4}})", 90},
                 {R"({"Stat": 0, "GameGold": 12, "CureDisciple": {"2": 4}})", 12}};
    for (const auto& [reply, ingots] : cases) {
        SCOPED_TRACE(reply);
        Role.GameGold = 90;
        load(TbDisciple, R"([{"DiscipleType": 2, "Count": 1, "RepairCount": 4, "Total": 1}])");
        load(TbDiscipleCureQueue, R"({"Id": "c1", "CureTypeList": [2], "CureNumList": [4]})");
        // The end time lies ahead, so the queue is running before the request and its end can be
        // told from an empty one.
        TbDiscipleCureQueue.EndTime = in(600);
        discipleMod::discipleCureSpeedUseGold();
        answer(R"({"actionId": 10312})", reply);
        EXPECT_EQ(Role.GameGold, ingots);
        // The 4 cured guards move from the wounded to the fit: 1 + 4 = 5, and 4 - 4 = 0.
        EXPECT_EQ(TbDisciple[0]->Count, 5);
        EXPECT_EQ(TbDisciple[0]->RepairCount, 0);
        EXPECT_FALSE(TbDiscipleCureQueue.isRunning());
        EXPECT_THAT(shown(), Contains("侍卫治疗完成!"));
        engine::shutDown();
    }
}

// A started cure pays for its guards: ceil(Need × 0.5 × count), here ceil(150 × 0.5 × 3) = 225 food.
TEST_F(GuardRequests, AStartedCurePaysItsResources) {
    // The settings are empty, so the factor of 0.5 is the one used when none is set.
    table("ConfigEnvSet", "{}");
    table("TcDisciple", R"([{"DiscipleType": 1, "Job": 1, "AbilityLevel": 1, "Name": "力士", "Need": [0, 0, 0, 150, 0],
                             "CureTime": 4}])");
    Role.Stone = 1000;
    discipleMod::discipleCure({{1, 3}});
    answer(R"({"actionId": 10310})", R"({"Stat": 0, "CureQueueId": "c1", "EndTime": ")" + in(12) + R"("})");
    // 1000 less the 225 for the three guards.
    EXPECT_EQ(Role.Stone, 775);
}

}  // namespace
