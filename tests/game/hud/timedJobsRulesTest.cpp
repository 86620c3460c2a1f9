#include "game/hud/model/timedJobs.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/techRecords.h"
#include "game/world/model/watchTowerMod.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;

using TimedJobRules = RequestTest;

// Of two studies over, the earlier is asked about first, and the other only once the first has been applied.
TEST_F(TimedJobRules, TheEarlierOfTwoStudiesIsAskedAboutFirst) {
    TbTechLevel = {makeRow<Tech>({.TechId = 3, .TechLevel = 2, .IsDoingUpgrade = 1, .UpgradeEndTime = in(-5)}),
                   makeRow<Tech>({.TechId = 4, .TechLevel = 6, .IsDoingUpgrade = 1, .UpgradeEndTime = in(-9)})};
    const auto poll = timedJobs::newTechQueueItem();
    poll();
    poll();
    answer(R"({"TechId": 4, "Level": 6})", R"({"Stat": 0, "NowLevel": 7})");
    EXPECT_FALSE(hasSent());
    poll();
    answer(R"({"TechId": 3, "Level": 2})", R"({"Stat": 0, "NowLevel": 3})");
}

// A finished cure brings the cured guards home, healthy, and empties the queue; one not yet over is asked again.
TEST_F(TimedJobRules, AFinishedCureBringsTheCuredGuardsHome) {
    TbDisciple = {makeRow<Disciple>({.DiscipleType = 1, .Count = 10, .RepairCount = 8, .Total = 20}),
                  makeRow<Disciple>({.DiscipleType = 2, .Count = 3, .RepairCount = 4, .Total = 9})};
    TbDiscipleCureQueue = {.Id = "cure-1", .EndTime = in(-1)};
    const auto poll = timedJobs::newDiscipleCureQueue();
    poll();
    answer(R"({"CureQueueId": "cure-1"})", R"({"Stat": 1})");
    EXPECT_EQ(TbDiscipleCureQueue.Id, "cure-1");
    poll();
    answer(R"({"CureQueueId": "cure-1"})", R"({"Stat": 0, "CureDisciple": {"1": 5}})");
    EXPECT_EQ(TbDisciple[0]->Count, 15);
    EXPECT_EQ(TbDisciple[0]->RepairCount, 3);
    EXPECT_EQ(TbDisciple[0]->Total, 25);
    EXPECT_EQ(TbDisciple[1]->Count, 3);
    EXPECT_EQ(TbDisciple[1]->RepairCount, 4);
    EXPECT_EQ(TbDisciple[1]->Total, 9);
    EXPECT_TRUE(TbDiscipleCureQueue.Id.empty());
    poll();
    EXPECT_FALSE(hasSent());
}

}  // namespace

namespace {

using namespace runtime::data;

// A tower still being built when asked is asked about again at the next tick, and changes nothing meanwhile.
TEST_F(TimedJobRules, ATowerNotYetBuiltIsAskedAgain) {
    TbWatchTower = {makeRow<WatchTower>({.Id = "t1", .X = 5, .Y = 6, .Status = 0, .CompleteTime = in(-1)})};
    const auto poll = timedJobs::newTowerQueue();
    poll();
    answer(R"({"TowerId": "t1"})", R"({"Stat": 0, "TowerStatus": 0})");
    EXPECT_EQ(TbWatchTower.size(), 1U);
    EXPECT_EQ(TbWatchTower[0]->Status, 0);
    poll();
    answer(R"({"TowerId": "t1"})", R"({"Stat": 0, "TowerStatus": 1})");
    EXPECT_EQ(TbWatchTower[0]->Status, 1);
    poll();
    EXPECT_FALSE(hasSent());
}

}  // namespace
