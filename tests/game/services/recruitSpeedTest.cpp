/*
 * Sends recruit and cure requests and compares what goes out with the first argument of answer,
 * whose second, where given, is the server's reply. The queue records have to exist before a
 * speed-up or completion is asked, since the ids in those requests are read from them.
 */
#include <gmock/gmock.h>

#include "game/rules/runtimeLookups.h"
#include "game/services/model/disciple.h"
#include "game/services/model/discipleMod.h"
#include "game/services/model/events.h"
#include "tests/support/requestTest.h"

namespace {

using RecruitSpeed = RequestTest;

// The item saves 300 s of the 100 left, and the end time stops at now instead of falling to -200.
// Shortening and finishing are announced separately, hence two events for one answer.
TEST_F(RecruitSpeed, ItemsThatFinishABatchShortenItAndThenMarkItDone) {
    const RecruitBatch batch{.Id = "2", .DiscipleType = 1, .ProduceNum = 5, .EndTime = in(100), .BuildingPos = 114};
    models::disciple::addDiscipleQueue(batch);
    listenTo({events::discipleRecruiting});
    // An item without a row of its own saves 300 s, more than the batch has left.
    discipleMod::discipleRecruitingSpeedUseItem(batch, 999999, 1);
    answer(R"({"ItemId": 999999, "Num": 1, "Pos": 114})");
    EXPECT_THAT(heard, testing::ElementsAre("discipleRecruiting 114", "discipleRecruiting 114"));
    EXPECT_EQ(logicMod::getRecentDisciple(114)->EndTime, in(0));
}

TEST_F(RecruitSpeed, QueueIdsGoBackInTheFormTheyCameIn) {
    using namespace runtime::data;
    table("TcDisciple", R"([{"DiscipleType": 1, "Job": 1, "AbilityLevel": 1, "FightPower": 1}])");
    discipleMod::discipleRecruiting(114, 1, 5);
    answer(R"({"DiscipleType": 1, "Count": 5, "BuildingPos": 114})",
           R"({"Stat": 0, "QueueId": 4242, "EndTime": ")" + in(60) + R"("})");
    const auto batch = logicMod::getRecentDisciple(114);
    ASSERT_TRUE(batch);
    discipleMod::discipleRecruitingSpeedUseGold(*batch);
    answer(R"({"QueueId": 4242, "BuildingPos": 114})");
    discipleMod::discipleRecruitingComplete(logicMod::getRecentDisciple(114));
    answer(R"({"QueueId": 4242, "BuildingPos": 114})");

    load(TbDiscipleCureQueue, R"({"Id": "c7", "EndTime": "2024-03-10 12:01:00", "CureTypeList": [1]})");
    discipleMod::discipleCureComplete(TbDiscipleCureQueue.Id, [](bool) {});
    answer(R"({"CureQueueId": "c7"})");
    // An id that arrived as a number has to leave without quotes, while "c7" keeps them; the same
    // holds for the recruit queue's 4242.
    TbDiscipleCureQueue.Id = WireId(Value(7));
    discipleMod::discipleCureComplete(TbDiscipleCureQueue.Id, [](bool) {});
    answer(R"({"CureQueueId": 7})");
}

}  // namespace
