/*
 * Follows studies from request to record: refused answers have to leave the tables as they were
 * and show the server's text, while accepted ones change levels, resources and bonuses. These
 * tests go through techMod and a played server reply. The last test calls the model functions
 * directly, without requests, to pin down how records are found, created and shortened.
 */
#include <gmock/gmock.h>

#include "game/role/model/buffMod.h"
#include "game/services/model/events.h"
#include "game/services/model/tech.h"
#include "game/services/model/techMod.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;
using testing::Contains;
using testing::ElementsAre;
using ResearchActions = RequestTest;

TEST_F(ResearchActions, TheOutcomeOfAnEndedStudyIsAskedFromItsLevel) {
    table("TcTechnology", R"([{"TechId": 6, "MainType": 1, "TechName": "伐木术"}])");
    load(TbTechLevel, R"([{"TechId": 6, "TechLevel": 3, "IsDoingUpgrade": 1, "IsAskHelp": 1}])");
    // The end time lies in the past, so the study is over by the clock but its record still counts
    // as running until the server confirms.
    TbTechLevel[0]->UpgradeEndTime = in(-1);
    std::vector<bool> settled;
    techMod::askTechUpgradeComplete(6, 3, [&](bool isRefused) { settled.push_back(isRefused); });
    answer(R"({"actionId": 10205, "TechId": 6, "Level": 3})", R"({"Stat": 2, "Info": "研究未完成"})");
    EXPECT_THAT(prompts, ElementsAre("研究未完成"));
    EXPECT_EQ(TbTechLevel[0]->TechLevel, 3);
    EXPECT_EQ(TbTechLevel[0]->IsDoingUpgrade, 1);

    // The refusal left the record untouched, so the same question can be asked again with the same
    // level 3. The new level is taken from NowLevel in the reply.
    techMod::askTechUpgradeComplete(6, 3, [&](bool isRefused) { settled.push_back(isRefused); });
    answer(R"({"TechId": 6, "Level": 3})",
           R"({"Stat": 0, "NowLevel": 4, "BuffCache": {"WoodOutput": {"AddValue": {"fixed": 0, "percent": 8}}}})");
    // The callback is told whether the request was refused, so true belongs to the first answer
    // and false to the second.
    EXPECT_THAT(settled, ElementsAre(true, false));
    EXPECT_EQ(TbTechLevel[0]->TechLevel, 4);
    EXPECT_EQ(TbTechLevel[0]->IsDoingUpgrade, 0);
    EXPECT_EQ(TbTechLevel[0]->IsAskHelp, 0);
    EXPECT_EQ(runtime::tBuffCache["WoodOutput"].AddValue.percent, 8);
    EXPECT_THAT(shown(), Contains("伐木术升级到Lv.4"));
}

TEST_F(ResearchActions, ARefusedStartChangesNothingAndALargerQueueTakesASecondStudy) {
    // One study already runs, so the second start needs a queue size of 2.
    table("ConfigEnvSet", R"({"TechQueueSize": 2})");
    Role.Iron = 80;
    load(TbTechLevel, R"([{"TechId": 1, "TechLevel": 2, "IsDoingUpgrade": 1}])");
    bool isCalled = false;
    techMod::techStudy(9, {0, 50, 0, 0, 0}, [&] { isCalled = true; });
    answer(R"({"actionId": 10202, "TechId": 9})", R"({"Stat": 3, "Info": "资源不足"})");
    EXPECT_FALSE(isCalled);
    // No record is created and no iron is taken before the server agrees; after the accepted start
    // the second cost entry is paid, 80 - 50 = 30.
    EXPECT_FALSE(techMod::getTechInfo(9));
    EXPECT_EQ(Role.Iron, 80);
    EXPECT_THAT(prompts, ElementsAre("资源不足"));

    techMod::techStudy(9, {0, 50, 0, 0, 0}, [&] { isCalled = true; });
    answer(R"({"actionId": 10202, "TechId": 9})", R"({"Stat": 0, "UpgradeEndTime": ")" + in(60) + R"("})");
    EXPECT_TRUE(isCalled);
    EXPECT_EQ(Role.Iron, 30);
    EXPECT_EQ(techMod::getUpgradeTechNum(), 2);
}

TEST_F(ResearchActions, ItemsAndIngotsNameTheStudyAndTheItems) {
    load(TbTechLevel, R"([{"TechId": 2, "TechLevel": 1, "IsDoingUpgrade": 1}])");
    TbTechLevel[0]->UpgradeEndTime = in(1000);
    // The empty callback is allowed here because the request is refused; the end time must stay at
    // 1000 s.
    techMod::techStudySpeedUseItem(2, 31, 3, {});
    answer(R"({"actionId": 10210, "ItemId": 31, "Num": 3, "TechId": 2})", R"({"Stat": 1, "Info": "道具不足"})");
    EXPECT_EQ(TbTechLevel[0]->UpgradeEndTime, in(1000));
    techMod::techStudySpeedUseGold(2, {});
    answer(R"({"actionId": 10204, "TechId": 2})", R"({"Stat": 1, "Info": "元宝不足"})");
    EXPECT_TRUE(techMod::isStudying(2));
    EXPECT_THAT(prompts, ElementsAre("道具不足", "元宝不足"));
}

}  // namespace

namespace {

using ResearchRecords = ModelTest;

// With two records for technique 5, the first is the one changed and the one handed out by
// getTechInfo, as the very same row. Starting the study adds no third record and keeps level 3.
TEST_F(ResearchRecords, AStudyOfAKnownTechniqueKeepsItsLevelAndTheFirstRecordCounts) {
    load(TbTechLevel, R"([{"TechId": 5, "TechLevel": 3, "IsAskHelp": 1}, {"TechId": 5, "TechLevel": 7}])");
    listenTo({events::techStudy});
    models::tech::studyTech(5, in(120));
    EXPECT_EQ(TbTechLevel.size(), 2U);
    EXPECT_EQ(TbTechLevel[0]->TechLevel, 3);
    EXPECT_EQ(TbTechLevel[0]->IsDoingUpgrade, 1);
    EXPECT_EQ(TbTechLevel[0]->UpgradeEndTime, in(120));
    EXPECT_EQ(TbTechLevel[1]->IsDoingUpgrade, 0);
    EXPECT_EQ(techMod::getTechInfo(5), TbTechLevel[0]);

    // An unknown technique gets a new record at the end, starting from level 0.
    models::tech::studyTech(8, in(60));
    ASSERT_EQ(TbTechLevel.size(), 3U);
    EXPECT_EQ(TbTechLevel[2]->TechId, 8);
    EXPECT_EQ(TbTechLevel[2]->TechLevel, 0);
    EXPECT_EQ(TbTechLevel[2]->IsAskHelp, 0);
    // Taking 100 s from the 60 left gives -40, and the function returns the same time it stores.
    // This is the third event, after the two starts.
    EXPECT_EQ(models::tech::updateTechTime(8, 100), serverClock::now() - 40);
    EXPECT_EQ(TbTechLevel[2]->UpgradeEndTime, in(-40));
    EXPECT_THAT(heard, ElementsAre("techStudy 107", "techStudy 107", "techStudy 107"));
}

}  // namespace
