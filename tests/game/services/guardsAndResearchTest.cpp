/*
 * Calls the functions that change recruit queues, guard counts, the cure and studies, then
 * compares the runtime tables and the events heard. Rows put in by load announce nothing, so heard
 * holds just what the called functions sent, each as event name and building position. The cure
 * reports 103, studies report 107, and clearing all recruit queues reports 105 once.
 */
#include <gmock/gmock.h>

#include "game/rules/runtimeLookups.h"
#include "game/services/model/disciple.h"
#include "game/services/model/events.h"
#include "game/services/model/tech.h"
#include "tests/support/modelTest.h"

namespace {

using namespace models::disciple;
using namespace models::tech;
using namespace runtime::data;
using testing::ElementsAre;
using ServiceModels = ModelTest;

TEST_F(ServiceModels, EveryChangeOfARecruitQueueIsAnnounced) {
    listenTo({events::discipleRecruiting, events::discipleRecruited});
    load(TbDiscipleProduceQueue, R"({"114": [{"Id": 1, "EndTime": "2024-03-10 12:01:00"}]})");
    addDiscipleQueue({.Id = "2", .EndTime = in(90), .BuildingPos = 114});
    EXPECT_EQ(logicMod::getRecentDisciple(114)->Id, "1");
    // Batch 1 ends between 30 and 90 s from now, so moving batch 2 from 90 to 30 s makes it the
    // next to end.
    updateDiscipleTime(114, "2", in(30));
    EXPECT_EQ(logicMod::getRecentDisciple(114)->Id, "2");
    // Hall 117 does not hold batch 1, so 114 keeps both batches, yet the event goes out for 117.
    deleteDiscipleQueue(117, "1");
    EXPECT_EQ(logicMod::getDiscipleProduceQueue(114).size(), 2U);
    removeAllDiscipleQueue();
    EXPECT_FALSE(logicMod::getRecentDisciple(114));
    EXPECT_THAT(heard, ElementsAre("discipleRecruiting 114", "discipleRecruiting 114", "discipleRecruited 117",
                                   "discipleRecruiting 105"));
}

TEST_F(ServiceModels, EmptyQueuesAreStillAnnouncedAndNewHallsGetAList) {
    listenTo({events::discipleRecruiting, events::discipleRecruited});
    removeAllDiscipleQueue();
    deleteDiscipleQueue(116, "9");
    addDiscipleQueue({.Id = "3", .DiscipleType = 4, .ProduceNum = 20, .EndTime = in(60), .BuildingPos = 117});
    ASSERT_EQ(logicMod::getDiscipleProduceQueue(117).size(), 1U);
    EXPECT_EQ(logicMod::getRecentDisciple(117)->ProduceNum, 20);
    EXPECT_TRUE(logicMod::getDiscipleProduceQueue(116).empty());
    EXPECT_THAT(heard, ElementsAre("discipleRecruiting 105", "discipleRecruited 116", "discipleRecruiting 117"));
}

TEST_F(ServiceModels, RecruitsRaiseTheTotalButReturningGuardsDoNot) {
    load(TbDisciple, R"([{"DiscipleType": 2, "Count": 1, "RepairCount": 0, "Total": 5}])");
    // Recruits raise Count to 1 + 3 = 4 and Total to 5 + 3 = 8; the four returning raise Count
    // alone, to 8. Type 6 has no row, so its new one takes 2 for both.
    addDisciple(2, 3);
    handleDiscipleReturn({{2, 4}, {6, 2}});
    EXPECT_EQ(json::encode(record::write(TbDisciple)), R"([{"Count":8,"DiscipleType":2,"RepairCount":0,"Total":8},)"
                                                       R"({"Count":2,"DiscipleType":6,"RepairCount":0,"Total":2}])");
}

TEST_F(ServiceModels, ACureMakesTheWoundedHealthy) {
    listenTo({events::discipleCure});
    load(TbDisciple, R"([{"DiscipleType": 2, "Count": 1, "RepairCount": 9, "Total": 4}])");
    addDiscipleCureQueue("5", in(60), {{2, 6}});
    EXPECT_THAT(TbDiscipleCureQueue.CureNumList, ElementsAre(6));
    // For type 2, Count becomes 1 + 6 = 7, RepairCount 9 - 6 = 3 and Total 4 + 6 = 10.
    discipleCureComplete({{2, 6}, {3, 1}});
    // A new end time after the cure is over is announced but does not set the queue running again.
    updateDiscipleCureTime(in(10));

    EXPECT_FALSE(TbDiscipleCureQueue.isRunning());
    EXPECT_EQ(json::encode(record::write(TbDisciple)), R"([{"Count":7,"DiscipleType":2,"RepairCount":3,"Total":10},)"
                                                       R"({"Count":1,"DiscipleType":3,"RepairCount":0,"Total":1}])");
    EXPECT_THAT(heard, ElementsAre("discipleCure 103", "discipleCure 103", "discipleCure 103"));
}

TEST_F(ServiceModels, AStudyRunsUntilItsLevelIsReached) {
    listenTo({events::techStudy});
    studyTech(4, in(100));
    studyTech(5, in(100));
    EXPECT_EQ(logicMod::getRecentTech()->TechId, 4);
    // The tie at 100 s went to study 4; taking 300 s off study 5 gives 100 - 300 = -200, which is
    // not raised to now.
    EXPECT_EQ(updateTechTime(5, 300), serverClock::now() - 200);
    EXPECT_EQ(logicMod::getRecentTech()->TechId, 5);
    getTechInfo(5)->IsAskHelp = 1;
    techLevelUp(5, 1);
    techLevelUp(4);
    EXPECT_EQ(getTechInfo(5)->TechLevel, 1);
    EXPECT_EQ(getTechInfo(5)->IsAskHelp, 0);
    EXPECT_EQ(getTechInfo(4)->TechLevel, 0);
    EXPECT_FALSE(logicMod::getRecentTech());
    EXPECT_EQ(heard, std::vector<std::string>(5, "techStudy 107"));
}

}  // namespace
