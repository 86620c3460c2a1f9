/*
 * Tests building jobs that go through the server: construction, upgrade, completion, speeding up
 * and demolition. Each job is started by a call that sends a request; the test then supplies the
 * reply and checks what it did to the records, the player's resources, the messages and the
 * callback. The rule that runs through the tests is that records and resources follow the reply,
 * not the call, so a refused request leaves them as they were. A reply has to be given after its
 * request and before the results are read.
 */
#include <gmock/gmock.h>

#include "game/city/model/buildingWorks.h"
#include "game/role/model/buffMod.h"
#include "game/rules/buildingMod.h"
#include "tests/support/requestTest.h"

namespace {

using namespace buildingMod;
using namespace runtime::data;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using BuildingWorks = RequestTest;

TEST_F(BuildingWorks, TheThirdJobFindsTheQueueFullUnlessTheBuildSkillRuns) {
    table("ConfigEnvSet", "{}");
    // Two jobs are already running, one in each table. The hall's -1 counts as a running job just
    // as the yard's 1 does.
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 9, "IsDoingUpgrade": -1},
                             {"Position": 103, "BuildingType": 15, "Level": 2}])");
    load(TbResourceBuilding, R"([{"Position": 201, "BuildingType": 5, "Level": 2, "IsDoingUpgrade": 1}])");

    // True here means that the queue was full: the job is dropped, a message is shown and no
    // request leaves.
    EXPECT_TRUE(buildingConstruction({.Position = 202, .BuildingType = 6}));
    EXPECT_TRUE(buildingUpgrade({.Position = 103}));
    EXPECT_FALSE(hasSent());
    const auto texts = shown();
    EXPECT_THAT(texts, Contains("当前建筑队列已满。"));
    EXPECT_THAT(texts, Not(Contains("取消")));
    // Clears the stage of the messages from the first half before the second begins.
    engine::shutDown();

    // The build skill raises the limit from two jobs to three. The upgrade of 103 takes the third
    // place once its reply is in, so the construction after it finds the queue full again.
    runtime::tStatusCache["ImproveBuild"] = 1;
    EXPECT_FALSE(buildingUpgrade({.Position = 103}));
    answer(R"({"actionId": 10102, "Position": 103})", R"({"Stat": 0, "UpgradeEndTime": "2024-03-10 13:00:00"})");
    EXPECT_TRUE(buildingConstruction({.Position = 202, .BuildingType = 6}));
}

TEST_F(BuildingWorks, AConstructionChangesTheRecordsThenTheResourcesThenCallsBack) {
    role.Gold = 100;
    role.Iron = 50;
    role.Wood = 30;
    role.Stone = 20;
    role.Food = 10;
    std::vector<std::int64_t> woodWhenTold;
    // The listener notes the wood at the moment of the event. It hears 30, the amount before
    // payment, whereas the callback further down sees 25, so the order is record, event, payment,
    // callback.
    eventManager::addEventListener(events::buildingConstruction, noOwner,
                                   [&](const events::AtPosition&) { woodWhenTold.push_back(role.Wood); });
    std::vector<int> calledWith;
    // The needs are listed as gold, iron, wood, stone and food. Iron has 50 against a need of 60
    // and stops at 0 instead of going negative; food goes from 10 to 9.
    buildingConstruction({.Position = 204, .BuildingType = 5, .NowTime = in(-3), .NeedRes = {10, 60, 5, 0, 1}},
                         [&](const UpgradeStartedReply&) {
                             const auto plot = getBuildingInfo(204);
                             // -9 stands for a missing record, so a callback that ran before the
                             // plot was stored would show up in the comparison.
                             calledWith = {plot ? plot->IsDoingUpgrade : -9, static_cast<int>(role.Wood)};
                         });
    answer(R"({"actionId": 10101, "Position": 204, "BuildingType": 5})",
           R"({"Stat": 0, "UpgradeEndTime": "2024-03-10 12:01:00"})");
    EXPECT_THAT(woodWhenTold, ElementsAre(30));
    EXPECT_THAT(calledWith, ElementsAre(1, 25));
    EXPECT_EQ(role.Gold, 90);
    EXPECT_EQ(role.Iron, 0);
    EXPECT_EQ(role.Stone, 20);
    EXPECT_EQ(role.Food, 9);
    EXPECT_EQ(getBuildingInfo(204)->UpgradeEndTime, "2024-03-10 12:01:00");
    // Gathering is counted from the time passed in with the call, three seconds ago, not from the
    // time of the reply.
    EXPECT_EQ(getBuildingInfo(204)->LastGatherTime, in(-3));
}

TEST_F(BuildingWorks, AnUpgradePaysTheNextLevelAndARefusalChangesNothing) {
    role.Wood = 300;
    load(TbHomeBuilding, R"([{"Position": 108, "BuildingType": 11, "Level": 3}])");
    bool isCalled = false;
    buildingUpgrade({.Position = 108, .NeedT = {0, 0, 100, 0, 0}},
                    [&](const UpgradeStartedReply&) { isCalled = true; });
    // A status other than 0 ends the job here: the server's text is prompted, the callback is
    // skipped, and neither wood nor the record changes.
    answer(R"({"actionId": 10102, "Position": 108})", R"({"Stat": 4, "Info": "资源不足"})");
    EXPECT_FALSE(isCalled);
    EXPECT_EQ(role.Wood, 300);
    EXPECT_EQ(TbHomeBuilding[0]->IsDoingUpgrade, 0);
    EXPECT_THAT(prompts, ElementsAre("资源不足"));

    buildingUpgrade({.Position = 108, .NeedT = {0, 0, 100, 0, 0}},
                    [&](const UpgradeStartedReply&) { isCalled = true; });
    // The same upgrade is accepted this time, which also shows that the refusal did not block a
    // retry. Now the 100 wood is taken, 300 - 100 = 200.
    answer(R"({"Position": 108})", R"({"Stat": 0, "UpgradeEndTime": "2024-03-10 12:30:00"})");
    EXPECT_TRUE(isCalled);
    EXPECT_EQ(role.Wood, 200);
    EXPECT_EQ(TbHomeBuilding[0]->IsDoingUpgrade, 1);
    EXPECT_EQ(TbHomeBuilding[0]->UpgradeEndTime, "2024-03-10 12:30:00");
}

TEST_F(BuildingWorks, TheServerTellsWhetherAnUpgradeHasEnded) {
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 4, "IsDoingUpgrade": 1}])");
    // A copy, so the level sent stays 4 whatever happens to the stored record.
    const Building hall = *TbHomeBuilding[0];
    int calls = 0;
    const auto count = [&](const UpgradeEndedReply&) { ++calls; };

    askBuildingLvUpComplete(hall, count);
    // Status 1 means that the upgrade is still running. It is an answer and not an error: the
    // callback runs, but the level stays and the server's text is neither prompted nor shown.
    answer(R"({"actionId": 10106, "Position": 105, "Level": 4})", R"({"Stat": 1, "Info": "未完成"})");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TbHomeBuilding[0]->Level, 4);
    EXPECT_TRUE(prompts.empty());
    EXPECT_THAT(shown(), Not(Contains("未完成")));

    askBuildingLvUpComplete(hall, count);
    // Any other refusal, here status 3, is prompted and skips the callback, so the count stays at
    // 1.
    answer(R"({"Level": 4})", R"({"Stat": 3, "Info": "建筑不存在"})");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(prompts, ElementsAre("建筑不存在"));

    askBuildingLvUpComplete(hall, count);
    answer(R"({"Level": 4})", R"({"Stat": 0, "NowLevel": 5})");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(TbHomeBuilding[0]->Level, 5);
    EXPECT_EQ(TbHomeBuilding[0]->IsDoingUpgrade, 0);
    EXPECT_THAT(shown(), Contains("正殿升级到Lv.5"));
}

TEST_F(BuildingWorks, IngotsFinishAnUpgradeAndTakeOnlyARepliedBalance) {
    role.GameGold = 70;
    load(TbHomeBuilding, R"([{"Position": 103, "BuildingType": 15, "Level": 2, "IsDoingUpgrade": 1}])");
    useGoldToSpeedBuildingLvUp(103);
    // Without a balance in the reply the upgrade still finishes and the player's 70 stays; no
    // price is worked out on the client.
    answer(R"({"actionId": 10105, "Position": 103})", R"({"Stat": 0, "NowLevel": 3})");
    EXPECT_EQ(TbHomeBuilding[0]->Level, 3);
    EXPECT_EQ(role.GameGold, 70);

    TbHomeBuilding[0]->IsDoingUpgrade = 1;
    useGoldToSpeedBuildingLvUp(103);
    // A replied balance replaces the old one: 70 becomes 12, it is not reduced by 12.
    answer(R"({"Position": 103})", R"({"Stat": 0, "NowLevel": 4, "GameGold": 12})");
    EXPECT_EQ(TbHomeBuilding[0]->Level, 4);
    EXPECT_EQ(role.GameGold, 12);
}

// An item without a row takes 300 s off; items that reach the end finish at the replied level, or the next one.
TEST_F(BuildingWorks, SpeedItemsMoveTheEndAndFinishOnlyWhenTheyReachIt) {
    const struct {
        std::int64_t secondsLeft;
        std::int64_t items;
        const char* reply;
        int levelAfter;
        int stateAfter;
        bool isSaid;
    } cases[] = {
        {601, 2, R"({"Stat": 0})", 2, 1, true},
        {600, 2, R"({"Stat": 0, "NowLevel": 7})", 7, 0, false},
        {500, 2, R"({"Stat": 0})", 3, 0, false},
    };
    for (const auto& [secondsLeft, items, reply, levelAfter, stateAfter, isSaid] : cases) {
        SCOPED_TRACE(secondsLeft);
        load(TbResourceBuilding, R"([{"Position": 207, "BuildingType": 6, "Level": 2, "IsDoingUpgrade": 1}])");
        TbResourceBuilding[0]->UpgradeEndTime = in(secondsLeft);
        bool isCalled = false;
        useItemToSpeedBuildingLvUp({.Position = 207, .ItemId = 999999, .Num = items},
                                   [&](const UpgradeEndedReply&) { isCalled = true; });
        answer(R"({"actionId": 10120, "Pos": 207, "ItemId": 999999, "Num": )" + std::to_string(items) + "}", reply);
        EXPECT_TRUE(isCalled);
        // The end time moves by the full 600 seconds even when that puts it in the past.
        EXPECT_EQ(TbResourceBuilding[0]->UpgradeEndTime, in(secondsLeft - 600));
        EXPECT_EQ(TbResourceBuilding[0]->Level, levelAfter);
        EXPECT_EQ(TbResourceBuilding[0]->IsDoingUpgrade, stateAfter);
        if (isSaid) {
            EXPECT_THAT(shown(), Contains("加速成功"));
        } else {
            EXPECT_THAT(shown(), Not(Contains("加速成功")));
        }
        // The first case shows the success message and the later ones must not, so the stage is
        // emptied between cases.
        engine::shutDown();
    }
}

TEST_F(BuildingWorks, ADemolitionClearsThePlotOnlyOnceTheServerAgrees) {
    load(TbResourceBuilding, R"([{"Position": 212, "BuildingType": 4, "Level": 3}])");
    bool isCalled = false;
    buildingDestroy(212, [&](const Reply&) { isCalled = true; });
    answer(R"({"actionId": 10103, "Position": 212})", R"({"Stat": 2, "Info": "不能拆除"})");
    EXPECT_FALSE(isCalled);
    EXPECT_EQ(TbResourceBuilding.size(), 1U);
    // The callback looks the plot up itself, so the flag turns true only if the record was gone
    // before the callback ran.
    buildingDestroy(212, [&](const Reply&) { isCalled = !getBuildingInfo(212); });
    answer(R"({"Position": 212})");
    EXPECT_TRUE(isCalled);
    EXPECT_TRUE(TbResourceBuilding.empty());
}

}  // namespace
