/*
 * Checks which speed-up items each kind of queue accepts and what a building reports about its
 * running job. The first test loads six items and reads back the ids offered per kind. The second
 * takes one building through an upgrade and then a recruitment, in the runtime tables that it
 * fills itself.
 */
#include <gmock/gmock.h>

#include "game/rules/buildingRecords.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/goodsRecords.h"
#include "game/services/model/speedMod.h"
#include "tests/support/modelTest.h"

namespace {

using namespace runtime::data;
using testing::ElementsAre;
using SpeedKinds = ModelTest;

// Items of kind 1 fit every queue but marches; each other kind fits its own queue alone.
TEST_F(SpeedKinds, EachQueueTakesItsOwnItemsAndTheGeneralOnes) {
    // Items 1, 3, 5, 7, 9 and 11 are of the kinds 6, 1, 2, 3, 4 and 5.
    load(TbItem, R"([{"ItemType": 9, "ItemId": 11, "Count": 2}, {"ItemType": 9, "ItemId": 9, "Count": 1},
                     {"ItemType": 9, "ItemId": 7, "Count": 1}, {"ItemType": 9, "ItemId": 5, "Count": 1},
                     {"ItemType": 9, "ItemId": 3, "Count": 1}, {"ItemType": 9, "ItemId": 1, "Count": 1}])");
    const auto idsFor = [](speedMod::Kind kind) {
        std::vector<int> ids;
        for (const auto& entry : speedMod::filtrateSpeedItems(kind)) ids.push_back(entry->ItemId);
        return ids;
    };
    using enum speedMod::Kind;
    // The items are loaded from id 11 down to 1, so the rising order expected here does not come
    // from the load order.
    EXPECT_THAT(idsFor(upgrade), ElementsAre(3, 5));
    EXPECT_THAT(idsFor(recruit), ElementsAre(3, 9));
    EXPECT_THAT(idsFor(research), ElementsAre(3, 11));
    EXPECT_THAT(idsFor(cure), ElementsAre(3, 7));
    EXPECT_THAT(idsFor(march), ElementsAre(1));
}

TEST_F(SpeedKinds, AnUpgradeReportsItsNextLevelsTimeAndAHallItsEarliestBatch) {
    // The building stands at level 1, so its total is the second entry's 900 s, not the first
    // entry's 60 s.
    table("TcBuildingLevel", R"({"12": [{"UpgradeSecond": 60}, {"UpgradeSecond": 900}]})");
    load(TbHomeBuilding, R"([{"Position": 114, "BuildingType": 12, "Level": 1, "IsDoingUpgrade": 1}])");
    TbHomeBuilding[0]->UpgradeEndTime = in(400);
    auto status = speedMod::checkBuildingStatusTime(114);
    EXPECT_EQ(status.kind, speedMod::Kind::upgrade);
    EXPECT_EQ(status.totalSeconds, 900);
    EXPECT_EQ(status.endTime, serverClock::now() + 400);

    // The upgrade's end time is left 400 s ahead, so the cleared flag alone must turn the report
    // to the recruits.
    TbHomeBuilding[0]->IsDoingUpgrade = 0;
    // The later batch comes first in the queue, so taking the front one would give 500 instead of
    // 200.
    TbDiscipleProduceQueue[114] = {makeRow(RecruitBatch{.DiscipleType = 1, .ProduceNum = 1, .EndTime = in(500)}),
                                   makeRow(RecruitBatch{.DiscipleType = 1, .ProduceNum = 1, .EndTime = in(200)})};
    status = speedMod::checkBuildingStatusTime(114);
    EXPECT_EQ(status.kind, speedMod::Kind::recruit);
    EXPECT_EQ(status.endTime, serverClock::now() + 200);
}

}  // namespace
