/*
 * Checks how watchTowerMod builds the record of a new tower and how that record becomes a point on
 * the world map. The fixture supplies the two things a tower's strength comes from here: a level
 * table and one home building. The tests insert a tower by id, then read it back through
 * getTowerInfo, or call addMapTowerData and look up the same cell in mapDataMod. The lord's name
 * and alliance are set before that call, because the point is compared with them.
 */
#include "game/rules/buildingRecords.h"
#include "game/world/model/watchTowerMod.h"
#include "game/world/model/worldMapView.h"
#include "tests/game/world/worldTest.h"

namespace {

using namespace runtime::data;

class TowerRecords : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The key "19" matches the BuildingType of the building loaded below. The 500 and 6
        // expected by the tests come from this row.
        table("TcBuildingLevel", R"({"19": [{"SpecialCfg": {"TowerNum": 3, "Durable": 500, "WatchRange": 6}}]})");
        load(TbHomeBuilding, R"([{"Position": 118, "BuildingType": 19, "Level": 1}])");
    }

    void TearDown() override {
        // A test may put its own hook into worldMapView::isShown, and that hook refers to a local
        // of the test body, so the hooks are wired again before anything else is torn down.
        hookWiring::wireAll();
        WorldTest::TearDown();
    }
};

// A new tower starts now, unfinished, at the academy's durability and range.
TEST_F(TowerRecords, ANewTowerStartsUnfinishedAtTheAcademysStrength) {
    watchTowerMod::insertNewTower("t1", 210, 211, in(90));
    const auto tower = watchTowerMod::getTowerInfo("t1");
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->X, 210);
    EXPECT_EQ(tower->Y, 211);
    EXPECT_EQ(tower->Status, towerStatus::building);
    EXPECT_EQ(tower->StartTime, in(0));
    EXPECT_EQ(tower->CompleteTime, in(90));
    EXPECT_EQ(tower->Durable, 500);
    EXPECT_EQ(tower->TotalDurable, 500);
    EXPECT_EQ(tower->VisibleRange, 6);
}

// The own tower goes onto the map as the lord's, under the alliance's tag and flag, with the academy's range; only
// while the world map is shown.
TEST_F(TowerRecords, AnOwnTowerIsDrawnAsTheLordsWhileTheMapIsShown) {
    role.NickName = "沈孤鸿";
    joinAlliance();
    TbAlliance.ShortName = "听雨";
    TbAlliance.FlagId = 4;
    watchTowerMod::insertNewTower("t1", 210, 211, in(90));
    bool isShown = false;
    // The hook captures the flag by reference, so setting the flag to true further down changes
    // its answer without a new hook.
    worldMapView::isShown = [&isShown] { return isShown; };
    watchTowerMod::addMapTowerData("t1");
    EXPECT_FALSE(mapDataMod::getPoint(210, 211));

    isShown = true;
    // An id with no tower behind it must be passed over quietly, even with the map shown.
    watchTowerMod::addMapTowerData("unknown");
    watchTowerMod::addMapTowerData("t1");
    const auto point = mapDataMod::getPoint(210, 211);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->id.text(), "t1");
    EXPECT_EQ(point->type, enums::worldPointType::WATCH_TOWER);
    EXPECT_EQ(point->status, towerStatus::building);
    EXPECT_EQ(point->rid, "me");
    EXPECT_EQ(point->name, "沈孤鸿");
    EXPECT_EQ(point->allianceId, "ours");
    EXPECT_EQ(point->shortName, "听雨");
    EXPECT_EQ(point->flagId, 4);
    EXPECT_EQ(point->range, 6);
    // Taken after both calls, so an entry added for the unknown id would show in this size.
    EXPECT_EQ(mapDataMod::getMapDataList().size(), 2U);
}

}  // namespace
