#include <gmock/gmock.h>

#include "game/rules/runtimeLookups.h"
#include "game/services/model/disciple.h"
#include "game/services/model/discipleMod.h"
#include "game/services/model/events.h"
#include "tests/support/requestTest.h"

namespace {

using RecruitSpeed = RequestTest;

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

}  // namespace
