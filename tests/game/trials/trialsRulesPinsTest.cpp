/*
 * Checks how the replies to two trials requests, buying a challenge and claiming a chapter's star
 * award, change the player's data. Each test prepares the role or tables, sends the request,
 * answers it with a reply and reads the data back.
 */
#include <gmock/gmock.h>

#include "game/rules/runtimeLookups.h"
#include "game/trials/model/trialsMod.h"
#include "game/trials/model/trialsRequests.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;
using namespace trialsMod;

class TrialsRules : public RequestTest {
protected:
    // The id is set after the base SetUp and before any request, because the expected requests
    // name it as their Rid.
    void SetUp() override {
        RequestTest::SetUp();
        role.RoleGuid = "me";
    }
};

// A purchase's reply overwrites what it names and keeps the rest.
TEST_F(TrialsRules, APurchaseTakesTheFiguresOfItsReply) {
    role.GameGold = 500;
    role.BuyTrainCount = 2;
    role.LastBuyTrainTime = "2024-03-09 08:00:00";
    role.CurrentTrain = 4;
    buyTrialsAtkNum();
    answer(R"({"actionId": 10953, "Rid": "me"})",
           R"({"Stat": 0, "GameGold": 480, "TrainTimes": 5, "LastBuyTrainTime": "2024-03-10 12:00:00"})");
    EXPECT_EQ(role.GameGold, 480);
    EXPECT_EQ(role.CurrentTrain, 5);
    EXPECT_EQ(role.LastBuyTrainTime, "2024-03-10 12:00:00");
    EXPECT_EQ(role.BuyTrainCount, 2);
    EXPECT_THAT(shown(), testing::Contains("成功购买1点挑战次数。"));
}

// Section 1's three stars meet the first step of 3 but not the second of 5. The refused second
// claim leaves the count of claimed awards at 1, and its Info reaches the player as a prompt.
TEST_F(TrialsRules, AClaimedStarAwardIsCreditedAndCounted) {
    table("TcTrainChapter", R"([{"Id": 2, "StarCondition": [3, 5]}])");
    load(TbTrainStatus, R"({"2": {"1": 3}})");
    getChapterStarAward(2, 1);
    answer(R"({"actionId": 10954, "Rid": "me", "Chapter": 2, "Index": 1})",
           R"({"Stat": 0, "Award": [{"Type": 103, "Id": 0, "Count": 30}]})");
    EXPECT_EQ(role.GameGold, 30);
    EXPECT_EQ(TbTrainStatus[2].GetAward, 1);

    getChapterStarAward(2, 2);
    answer(R"({"actionId": 10954, "Chapter": 2, "Index": 2})", R"({"Stat": 1, "Info": "星数不足"})");
    EXPECT_EQ(TbTrainStatus[2].GetAward, 1);
    EXPECT_THAT(prompts, testing::ElementsAre("星数不足"));
}

}  // namespace
