/*
 * Checks the data behind the world map: what is in sight, which points and marches a fetch leaves
 * behind, the fixed layers and the generated border, and the rules for watch towers and for moving
 * the city. The tests fill the runtime tables and the role directly, or pass a server reply
 * through report(), and then ask the model's lookups. The tables and the horizon are shared state,
 * so the steps inside a test build on each other and their order matters.
 */
#include "game/role/model/buffMod.h"
#include "game/rules/marchRecords.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/shop/model/goodsMod.h"
#include "game/world/model/crossServerMod.h"
#include "game/world/model/relocation.h"
#include "game/world/model/watchTowerMod.h"
#include "game/world/model/worldLookups.h"
#include "tests/game/world/worldTest.h"

namespace {

using namespace mapDataMod;
using namespace runtime::data;
using namespace worldMapLogicMod;
using enums::fightStatus;
using enums::worldPointType;
using testing::Pair;

class MapModel : public WorldTest {};

// Lying inside an opened square is not enough, for the lookup searches only some zones. Radius 5
// around (58, 62) covers x 53 to 63 and y 57 to 67, yet (61, 60) counts as unseen; radius 20
// around (59, 30) reaches x 79, yet sight ends at 75.
TEST_F(MapModel, ASquareIsSeenOnlyThroughTheZonesThatAreSearched) {
    const struct {
        std::array<int, 3> square;
        MapTile tile;
        bool isSeen;
    } cases[] = {
        {{30, 30, 0}, {30, 30}, true},   {{30, 30, 0}, {31, 30}, false}, {{30, 30, 3}, {33, 27}, true},
        {{30, 30, 3}, {34, 30}, false},  {{58, 30, 5}, {61, 30}, true},  {{58, 58, 5}, {61, 61}, true},
        {{58, 62, 5}, {61, 60}, false},  {{600, 5, 3}, {602, 5}, true},  {{1, 1, 3}, {-1, 0}, true},
        {{59, 30, 20}, {76, 30}, false}, {{59, 30, 20}, {75, 30}, true},
    };
    for (const auto& [square, tile, isSeen] : cases) {
        // Squares add up, so each case starts from an empty horizon; otherwise an earlier square
        // could show a later tile.
        initHorizon();
        addWorldHorizonData(square[0], square[1], square[2]);
        EXPECT_EQ(judgeHorizon(tile.x, tile.y), isSeen) << tile.x << "," << tile.y;
    }
}

TEST_F(MapModel, TheFogOpensAroundTheCityAndTheGatherersAndSquaresAreNotCounted) {
    // Status 2 is a march that gathers and opens the fog around its target; status 1 is still on
    // its way and opens nothing at (90, 90).
    load(TbFightRecord,
         R"([{"Status": 2, "TargetX": 50, "TargetY": 50}, {"Status": 1, "TargetX": 90, "TargetY": 90}])");
    initMapData();
    // The city's sight reaches 10 squares, corner included: (210, 190) is seen from (200, 200), x
    // 211 no longer.
    EXPECT_TRUE(judgeHorizon(210, 190));
    EXPECT_FALSE(judgeHorizon(211, 200));
    EXPECT_FALSE(judgeHorizon(90, 90));

    addWorldHorizonData(50, 50, 2);
    EXPECT_TRUE(judgeHorizon(52, 52));
    // The square at (50, 50) was opened twice, by the gatherers and by the call above, but one
    // removal closes it: no count is kept per square.
    removeWorldHorizonData(50, 50, 2);
    EXPECT_FALSE(judgeHorizon(50, 50));

    cleanAllData(true);
    addWorldHorizonData(50, 50, 2);
    // After cleanAllData(true) an added square no longer opens anything.
    EXPECT_FALSE(judgeHorizon(50, 50));
}

TEST_F(MapModel, AFetchAddsUnknownPointsAndLeavesKnownOnes) {
    // The monster shares (1, 1) with the player, who is filed first and keeps the square. The
    // second player has no RoleGuid and leaves no point.
    report(R"({
        "PlayerData": [{"RoleGuid": "p", "X": 1, "Y": 1, "NickName": "甲", "ShortName": "盟", "IsWarProtect": 1},
                       {"X": 2, "Y": 2}],
        "MonsterData": [{"Id": "m", "X": 1, "Y": 1}],
        "AllnBuildData": [{"Id": "b", "X": 3, "Y": 3, "Type": 1}],
        "DynMonsterData": [{"Id": "d", "X": 4, "Y": 4, "ShowCfg": "{\"Name\": \"贼\"}"}],
        "MarchRoadData": [{"Id": "r1", "Status": 1}, {"Id": "r2"}]})");
    report(R"({"ResourceData": [{"X": 1, "Y": 1, "Status": 3, "Lv": 9}, {"Id": "w", "X": 5, "Y": 5, "ResType": 4}],
               "MarchRoadData": [{"Id": "r1", "Status": 5}]})");

    const auto city = getPoint(1, 1);
    EXPECT_EQ(city->name, "(盟)甲");
    EXPECT_EQ(city->type, worldPointType::PLAYER);
    EXPECT_TRUE(city->isWarProtect);
    // The second fetch names a mine on the known square (1, 1): its status is taken over, while
    // type, name and level stay those of the city.
    EXPECT_EQ(city->status, 3);
    EXPECT_EQ(city->lv, 0);
    EXPECT_FALSE(getPoint(2, 2));
    EXPECT_EQ(getPoint(3, 3)->type, worldPointType{});
    // ShowCfg comes as JSON text inside the JSON and has to be decoded a second time.
    EXPECT_EQ(getPoint(4, 4)->showCfg->Name, "贼");
    EXPECT_EQ(getPoint(5, 5)->name, "农田");
    ASSERT_EQ(getMarchRoadDataList().size(), 2U);
    // A march that is already known is not added again but takes the new status, so two marches
    // remain.
    EXPECT_EQ(getMarchRoadDataList().front().Status, fightStatus::RETURN);
}

TEST_F(MapModel, TheLayersAreReadAcrossTheirBlocks) {
    using Kind = FixedObject::Kind;
    // Coordinate 120 still belongs to block 1 and 121 begins block 2. Outside values are held at
    // the ends: 0 gives block 1, and 601 and 700 both give 5.
    EXPECT_THAT(getConfigFileXY(120, 121), Pair(1, 2));
    EXPECT_THAT(getConfigFileXY(0, 0), Pair(1, 1));
    EXPECT_THAT(getConfigFileXY(601, 700), Pair(5, 5));

    EXPECT_EQ(getWorldResource(300, 303), (FixedObject{Kind::building, 1, 1, 53}));
    // The seam between two blocks runs between x 240 and 241; the same building continues across
    // it, its last number going from 32 to 33.
    EXPECT_EQ(getWorldResource(240, 579), (FixedObject{Kind::building, 25, 0, 32}));
    EXPECT_EQ(getWorldResource(241, 579), (FixedObject{Kind::building, 25, 0, 33}));
    EXPECT_EQ(getWorldResource(5, 11), (FixedObject{Kind::richResource, 3}));
    EXPECT_EQ(getWorldResource(230, 302).value().kind, Kind::scenery);
    EXPECT_FALSE(getWorldResource(0, 5));
    EXPECT_EQ(getWorldTerrain(97, 97), (Terrain{26, 1}));
    EXPECT_FALSE(getWorldTerrain(200, 200));

    cfgTransMod::init();
    // The fort stands on the tile that the layer above calls scenery, and only that exact tile
    // finds it.
    EXPECT_EQ(getDungeonFortCfg(230, 302)->Name, "黑风寨");
    EXPECT_FALSE(getDungeonFortCfg(230, 303));
}

TEST_F(MapModel, TheBorderIsGenerated) {
    // Points on both sides of each edge: x or y of -1 and 602 is the first line outside and has
    // its own terrain on each of the four sides.
    const std::pair<MapTile, Terrain> terrains[] = {{{0, 0}, {6}},   {{601, -5}, {3}}, {{-3, -3}, {2, 4}},
                                                    {{700, 0}, {4}}, {{-1, 0}, {10}},  {{5, 601}, {5}},
                                                    {{602, 5}, {7}}, {{5, -1}, {8}},   {{5, 602}, {9}}};
    for (const auto& [tile, terrain] : terrains) EXPECT_EQ(getBorderTerrain(tile.x, tile.y), terrain) << tile.x;

    // An id of 0 stands for no decoration, through value_or below. The first lines at the left and
    // top mirror each other: position 4 gives 1003, 5 nothing and 6 gives 1001 along both x = -1
    // and y = -1.
    const std::pair<MapTile, int> decorations[] = {
        {{-1, 4}, 1003},   {{-1, 6}, 1001},   {{-1, 5}, 0},      {{-2, 1}, 1005},  {{-2, 7}, 1004},  {{602, 1}, 1008},
        {{602, 11}, 1009}, {{602, 21}, 1007}, {{603, 15}, 1009}, {{4, 603}, 1006}, {{0, 0}, 0},      {{4, -1}, 1003},
        {{6, -1}, 1001},   {{5, -1}, 0},      {{1, -2}, 1005},   {{-2, 4}, 1006},  {{4, 602}, 1003}, {{5, 602}, 0},
        {{603, 1}, 1008},  {{603, 29}, 1007}, {{603, 2}, 0},     {{602, 2}, 0},    {{-1, -1}, 0}};
    for (const auto& [tile, id] : decorations) {
        EXPECT_EQ(getBorderDecorate(tile.x, tile.y).value_or(0), id) << tile.x << "," << tile.y;
    }
}

TEST_F(MapModel, EveryBuildingHasItsTextsAndEveryCharacterItsLines) {
    for (int id = 1; id <= 99; ++id) {
        const auto building = crossServerMod::getWorldForceBuildingConfig(id);
        // A fatal check, because the loop below dereferences the building.
        ASSERT_TRUE(building) << id;
        for (const int npcId : building->NpcId) {
            const auto npc = crossServerMod::getWorldNpcConfig(npcId);
            ASSERT_TRUE(npc && !npc->Content.empty()) << npcId;
            for (const int line : npc->Content) EXPECT_NE(crossServerMod::getWorldNpcDialogue(line), "");
        }
    }
    EXPECT_FALSE(crossServerMod::getWorldForceBuildingConfig(100));
    EXPECT_FALSE(crossServerMod::getWorldNpcConfig(43));
}

TEST_F(MapModel, TheAcademyLimitsTheTowersAndTheEarliestIsFinishedFirst) {
    using namespace watchTowerMod;
    // Without an academy building there is no tower limit to read, and the answer is no.
    EXPECT_FALSE(checkCanBuildTower());
    table("TcBuildingLevel", R"({"19": [{"SpecialCfg": {"TowerNum": 2, "Durable": 500, "WatchRange": 6}}]})");
    load(TbHomeBuilding, R"([{"Position": 118, "BuildingType": 19, "Level": 1}])");

    // A tower with an empty id is not taken in: it neither uses up one of the two places nor
    // counts as the earliest, though it would end 5 seconds before "a".
    insertNewTower("", 1, 1, in(5));
    insertNewTower("a", 1, 1, in(10));
    EXPECT_TRUE(checkCanBuildTower());
    insertNewTower("b", 2, 2, in(10));
    EXPECT_FALSE(checkCanBuildTower());
    EXPECT_EQ(getTowerInfoByXY(2, 2)->TotalDurable, 500);
    EXPECT_EQ(getTowerInfoByXY(2, 2)->VisibleRange, 6);

    // "a" and "b" end at the same moment, and the one inserted first wins. A built tower is passed
    // over, so "b" follows, and once that is deleted nothing is left to wait for.
    EXPECT_EQ(getRecentBuildTower()->Id, "a");
    getTowerInfo("a")->Status = towerStatus::built;
    EXPECT_EQ(getRecentBuildTower()->Id, "b");
    EXPECT_TRUE(deleteTower("b"));
    EXPECT_FALSE(deleteTower("b"));
    EXPECT_FALSE(getRecentBuildTower());
}

TEST_F(MapModel, AMoveIsPaidByTheFirstMeansThatServes) {
    using namespace relocation;
    // One ingot short fails and the exact price is enough. Each later step adds a means that goes
    // before the earlier ones: the item before ingots, the free move before the item.
    role.GameGold = getMoveBaseCost() - 1;
    EXPECT_EQ(paymentFor({203, 204}), Payment::lacksIngots);
    role.GameGold += 1;
    EXPECT_EQ(paymentFor({203, 204}), Payment::ingots);
    goodsMod::setSpecItemNum("HighMoveBaseItem", 1);
    EXPECT_EQ(paymentFor({203, 204}), Payment::item);

    buffMod::updateStatusCache(record::read<StatusMap>({{"NearbyMove", in(60)}}));
    EXPECT_EQ(paymentFor({203, 204}), Payment::free);
    // The free move holds only near the city at (200, 200). (203, 204) is 3 and 4 squares off and
    // free, (205, 201) is 5 and 1 off and is not, so the limit is no sum of the two offsets.
    EXPECT_EQ(paymentFor({205, 201}), Payment::item);
}

TEST_F(MapModel, AnAttackLocksTheCityUnlessItIsProtected) {
    using namespace relocation;
    EXPECT_EQ(findObstacle(), Obstacle::none);
    // Both obstacles are present from here on, and the enemy's march is named first; the own march
    // shows only once protection lifts the lock.
    load(TbFightRecord, R"([{"Id": "own"}])");
    load(TbEnemyFight, R"([{"Status": 1}])");
    EXPECT_EQ(findObstacle(), Obstacle::lockedByEnemy);
    rtUtils::roleBuff::setBuffInfo(rtUtils::roleBuff::warProtect, in(0));
    EXPECT_EQ(findObstacle(), Obstacle::marchesOut);
}

}  // namespace
