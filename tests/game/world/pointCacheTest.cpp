/*
 * Feeds JSON reports to the map's point cache and reads them back, to pin down which key of a row
 * fills which field of a point. report() takes the rows in, getPoint(x, y) gives the point of a
 * tile, and roads and sight are read through getMarchRoadDataList() and judgeHorizon(). The
 * player's own city is built from the role and the alliance instead, so its test changes those and
 * calls ownCityPoint() afresh.
 */
#include <fmt/format.h>

#include "game/rules/roleBuffRtUtils.h"
#include "game/world/model/areaData.h"
#include "tests/game/world/worldTest.h"

namespace {

using namespace mapDataMod;
using enums::worldPointType;

class PointCache : public WorldTest {};

TEST_F(PointCache, AMineIsNamedByItsKind) {
    // The number is the ResType of the row and also the value of the point's type, so the
    // enumerators of the mines must keep these values. The 11 does not follow on from 6.
    const std::pair<int, const char*> kinds[] = {{1, "水晶矿"}, {2, "铁矿"},   {3, "林场"},     {4, "农田"},
                                                 {5, "秘银矿"}, {6, "摇钱树"}, {11, "主城基地"}};
    for (const auto& [kind, name] : kinds) {
        // Doubled braces come out of the format as single ones. The kind also serves as id and X,
        // which gives each mine a tile of its own.
        report(fmt::format(R"({{"ResourceData": [{{"Id": "r{0}", "X": {0}, "Y": 50, "ResType": {0}, "Lv": 3,
                                                   "Status": 2}}]}})",
                           kind));
        const auto mine = getPoint(kind, 50);
        ASSERT_TRUE(mine) << kind;
        EXPECT_EQ(mine->name, name) << kind;
        EXPECT_EQ(static_cast<int>(mine->type), kind);
        EXPECT_EQ(mine->lv, 3);
        EXPECT_EQ(mine->status, 2);
    }
}

TEST_F(PointCache, EachKindOfRowTakesItsOwnFields) {
    // One report carries all the kinds side by side on row 10, a tile each from x = 10 to 15, so a
    // field taken from a neighbouring kind would show. ShowCfg is itself JSON inside a string,
    // hence the escaped quotes.
    report(R"({
        "PlayerData": [{"RoleGuid": "p", "X": 10, "Y": 10, "NickName": "甲", "RoleLevel": 17, "FightCapacity": 9000,
                        "MainBuildingLv": 12, "FireEndTime": "2024-03-10 13:00:00", "AllianceId": "a", "FlagId": 4,
                        "CityStatus": 1, "IsWarProtect": 2}],
        "MonsterData": [{"Id": "m", "X": 11, "Y": 10, "Type": 6, "Level": 8, "ArmyPercent": 40}],
        "AllnBuildData": [{"Id": "h", "AllianceId": "a", "X": 12, "Y": 10, "Type": 2, "Name": "总部", "ShortName": "盟",
                           "FlagId": 3, "Status": 1},
                          {"Id": "o", "X": 13, "Y": 10, "Type": 3}],
        "DynMonsterData": [{"Id": "d", "X": 14, "Y": 10, "ShowType": 2, "Type": 7, "Lv": 6, "ArmyPercent": 55,
                            "ShowCfg": "{\"Name\": \"连云寨\", \"OwnerName\": \"悬赏\"}"}],
        "WatchTower": [{"Id": "t", "X": 15, "Y": 10, "Sta": 1, "Rid": "b", "Name": "乙", "AId": "c", "SN": "狂",
                        "Flag": 5, "R": 4}],
        "VisibleData": [{"X": 300, "Y": 300, "R": 1}]})");

    const auto city = getPoint(10, 10);
    EXPECT_EQ(city->name, "甲");
    EXPECT_EQ(city->lv, 17);
    EXPECT_EQ(city->fightPower, 9000);
    EXPECT_EQ(city->mainBuildingLv, 12);
    EXPECT_EQ(city->fireEndTime, "2024-03-10 13:00:00");
    EXPECT_EQ(city->allianceId, "a");
    EXPECT_EQ(city->flagId, 4);
    EXPECT_EQ(city->cityStatus, 1);
    // The row says 2, and the flag is still false: the number is not simply turned into a truth
    // value.
    EXPECT_FALSE(city->isWarProtect);

    const auto monster = getPoint(11, 10);
    EXPECT_EQ(monster->type, worldPointType::MONSTER);
    EXPECT_EQ(monster->monsterType, 6);
    EXPECT_EQ(monster->lv, 8);
    EXPECT_EQ(monster->armyPercent, 40);

    const auto headquarters = getPoint(12, 10);
    EXPECT_EQ(headquarters->type, worldPointType::ALLIANCE_HOME);
    EXPECT_EQ(headquarters->buildType, 2);
    EXPECT_EQ(headquarters->name, "总部");
    EXPECT_EQ(headquarters->shortName, "盟");
    EXPECT_EQ(headquarters->allianceId, "a");
    EXPECT_EQ(headquarters->flagId, 3);
    EXPECT_EQ(headquarters->status, 1);
    // The row has no level. The 2 is given to alliance buildings as such, and the one of Type 3
    // below gets it too.
    EXPECT_EQ(headquarters->lv, 2);
    // Type 3 is kept as a point but maps to no point type, so the type has its zero value.
    EXPECT_EQ(getPoint(13, 10)->type, worldPointType{});
    EXPECT_EQ(getPoint(13, 10)->lv, 2);

    const auto fort = getPoint(14, 10);
    EXPECT_EQ(fort->type, worldPointType::DYN_MONSTER);
    EXPECT_EQ(fort->showType, 2);
    EXPECT_EQ(fort->elmType, 7);
    EXPECT_EQ(fort->lv, 6);
    EXPECT_EQ(fort->armyPercent, 55);
    // The string has been parsed into an object, whose OwnerName can be read directly.
    EXPECT_EQ(fort->showCfg->OwnerName, "悬赏");

    const auto tower = getPoint(15, 10);
    EXPECT_EQ(tower->type, worldPointType::WATCH_TOWER);
    EXPECT_EQ(tower->status, 1);
    EXPECT_EQ(tower->rid, "b");
    EXPECT_EQ(tower->name, "乙");
    EXPECT_EQ(tower->allianceId, "c");
    EXPECT_EQ(tower->shortName, "狂");
    EXPECT_EQ(tower->flagId, 5);
    EXPECT_EQ(tower->range, 4);

    // Sight reaches R tiles along each axis: with R = 1 around (300, 300) the diagonal neighbour
    // (301, 299) is seen, though it is farther than 1 in a straight line. Two tiles along x are
    // too far.
    EXPECT_TRUE(judgeHorizon(301, 299));
    EXPECT_FALSE(judgeHorizon(302, 300));
}

// The lord's own city is drawn from the role: the alliance's tag before the name, and the shield while the war
// protection lasts.
TEST_F(PointCache, TheOwnCityIsTheRoleUnderItsAllianceTag) {
    role.NickName = "沈孤鸿";
    role.RoleLevel = 21;
    role.FireEndTime = "2024-03-10 12:30:00";
    // Without an alliance the name has no brackets before it, and the alliance id is absent rather
    // than blank.
    EXPECT_EQ(ownCityPoint().name, "沈孤鸿");
    EXPECT_FALSE(ownCityPoint().allianceId);
    EXPECT_FALSE(ownCityPoint().isWarProtect);

    joinAlliance();
    runtime::data::TbAlliance.ShortName = "听雨";
    runtime::data::TbAlliance.FlagId = 6;
    // The protection ends a second from now and still holds. Below it ends at this very moment and
    // is over, so the end itself does not count as protected.
    rtUtils::roleBuff::setBuffInfo("WarProtectEndTime", in(1));
    // A copy taken now: later changes to the role or its buffs do not reach it, which is why the
    // last check calls ownCityPoint() again.
    const MapPoint city = ownCityPoint();
    EXPECT_EQ(city.id.text(), "me");
    EXPECT_EQ(city.tile(), (MapTile{200, 200}));
    EXPECT_EQ(city.type, worldPointType::PLAYER);
    EXPECT_EQ(city.name, "(听雨)沈孤鸿");
    EXPECT_EQ(city.lv, 21);
    EXPECT_EQ(city.fireEndTime, "2024-03-10 12:30:00");
    EXPECT_EQ(city.allianceId, "ours");
    EXPECT_EQ(city.flagId, 6);
    EXPECT_TRUE(city.isWarProtect);
    rtUtils::roleBuff::setBuffInfo("WarProtectEndTime", in(0));
    EXPECT_FALSE(ownCityPoint().isWarProtect);
}

// A road keeps its place when a new status replaces it; one removed leaves the others in their order.
TEST_F(PointCache, RoadsKeepTheOrderOfTheirFirstReport) {
    report(R"({"MarchRoadData": [{"Id": "a", "Status": 1}, {"Id": "b", "Status": 1}, {"Id": "c", "Status": 1}]})");
    // The same id again, with status 5, which is RETURN. The row must overwrite the first entry
    // where it stands; removed and appended instead, it would come after c.
    report(R"({"MarchRoadData": [{"Id": "a", "Status": 5, "SX": 3, "SY": 4, "EX": 5, "EY": 6, "Type": 2, "TT": 7,
                                  "AllnId": "x", "TAllnId": "y"}]})");
    // Removing the middle one shows that the gap closes without the last road moving into first
    // place.
    removeIdInBackupMarchRoadData("b");
    const auto& roads = getMarchRoadDataList();
    ASSERT_EQ(roads.size(), 2U);
    EXPECT_EQ(roads[0].Id, "a");
    EXPECT_EQ(roads[1].Id, "c");
    EXPECT_EQ(roads[0].Status, enums::fightStatus::RETURN);
    EXPECT_EQ(roads[0].SX, 3);
    EXPECT_EQ(roads[0].SY, 4);
    EXPECT_EQ(roads[0].EX, 5);
    EXPECT_EQ(roads[0].EY, 6);
    EXPECT_EQ(roads[0].AllnId, "x");
    EXPECT_EQ(roads[0].TAllnId, "y");
}

}  // namespace
