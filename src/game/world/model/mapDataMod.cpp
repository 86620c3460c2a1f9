/*
 * Caches what is known of the world map: one point per tile, and a list of roads. The rows of an
 * area differ by kind, and an overload of toPoint turns each into the common MapPoint before it is
 * stored. Roads are matched by id and visible squares are passed on to the fog model. The own city
 * does not wait for a server row but is put together from the role's and the alliance's data.
 */
#include "game/world/model/mapDataMod.h"

#include <algorithm>

#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/alliance/model/allianceMod.h"
#include "game/common/model/loginData.h"
#include "game/rules/buildingMod.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/world/model/areaData.h"
#include "game/world/model/formationRules.h"
#include "game/world/model/horizon.h"

namespace mapDataMod {
namespace {

using enums::worldPointType;

// The tile is the key, so two things of different kinds cannot share one. Rows are handed out to
// callers, and a change made through one shows in the cache.
std::map<MapTile, Row<MapPoint>> points;
std::vector<MarchRoad> roads;

// Types outside the list get an empty name.
std::string mineName(worldPointType type) {
    switch (type) {
        case worldPointType::GOLD:
            return "水晶矿";
        case worldPointType::IRON:
            return "铁矿";
        case worldPointType::WOOD:
            return "林场";
        case worldPointType::STONE:
            return "农田";
        case worldPointType::FOOD:
            return "秘银矿";
        case worldPointType::GAME_GOLD:
            return "摇钱树";
        case worldPointType::PLAYER:
            return "主城基地";
        default:
            return {};
    }
}

MapPoint pointAt(const areaRows::Placed& row, worldPointType type) {
    return {.id = row.Id, .x = row.X, .y = row.Y, .type = type};
}

MapPoint toPoint(const areaRows::Resource& row) {
    MapPoint point = pointAt(row, row.ResType);
    point.name = mineName(row.ResType);
    point.lv = row.Lv;
    point.status = row.Status;
    return point;
}

// The point is identified by the role's id, and the alliance's tag is already worked into the
// name. Only a war protection flag of exactly 1 counts as protected.
MapPoint toPoint(const areaRows::Player& row) {
    return {.id = row.RoleGuid,
            .x = row.X,
            .y = row.Y,
            .type = worldPointType::PLAYER,
            .name = taggedName(row.ShortName, row.NickName),
            .lv = row.RoleLevel,
            .allianceId = row.AllianceId,
            .flagId = row.FlagId,
            .fightPower = row.FightCapacity,
            .mainBuildingLv = row.MainBuildingLv,
            .fireEndTime = row.FireEndTime,
            .cityStatus = row.CityStatus,
            .spiritBeast = row.SpiritBeast,
            .isWarProtect = row.IsWarProtect == 1};
}

MapPoint toPoint(const areaRows::Monster& row) {
    MapPoint point = pointAt(row, worldPointType::MONSTER);
    point.monsterType = row.Type;
    point.lv = row.Level;
    point.armyPercent = row.ArmyPercent;
    return point;
}

MapPoint toPoint(const areaRows::AllianceSite& row) {
    const bool isHeadquarters = row.Type == AllianceBuilding::headquarters;
    // Other sites get the zero value as their type and can be told apart by buildType.
    MapPoint point = pointAt(row, isHeadquarters ? worldPointType::ALLIANCE_HOME : worldPointType{});
    point.allianceId = row.AllianceId;
    point.buildType = row.Type;
    point.name = row.Name;
    point.shortName = row.ShortName;
    point.flagId = row.FlagId;
    point.status = row.Status;
    point.lv = 2;
    return point;
}

MapPoint toPoint(const areaRows::DynMonster& row) {
    MapPoint point = pointAt(row, worldPointType::DYN_MONSTER);
    point.showType = row.ShowType;
    point.elmType = row.Type;
    point.lv = row.Lv;
    point.armyPercent = row.ArmyPercent;
    point.showCfg = row.ShowCfg;
    return point;
}

MapPoint toPoint(const areaRows::Tower& row) {
    MapPoint point = pointAt(row, worldPointType::WATCH_TOWER);
    point.status = row.Sta;
    point.rid = row.Rid;
    point.name = row.Name;
    point.allianceId = row.AId;
    point.shortName = row.SN;
    point.flagId = row.Flag;
    point.range = row.R;
    return point;
}

template <class AreaRow>
void addUnlessKnown(const AreaRow& row) {
    // The first report of a tile wins, also within one area: a mine keeps its tile against a
    // player's row for the same place, since the mines are read first.
    if (getPoint(row.X, row.Y)) return;
    // A row without an id is dropped here, after the conversion.
    if (MapPoint point = toPoint(row); !point.id.text().empty()) addDataInCoordinate(std::move(point));
}

}  // namespace

// The own city is added last because the cache has just been emptied. The role's position must be
// known by now, as both the fog and the city are placed by it.
void initMapData() {
    points.clear();
    initHorizon();
    addDataInCoordinate(ownCityPoint());
}

// A dungeon starts without the own city and leaves the fog model as it is.
void initDungeonMapData() {
    points.clear();
}

void cleanAllData(bool withFog) {
    points.clear();
    roads.clear();
    if (withFog) dropHorizon();
}

void saveMapData(const AreaData& area) {
    for (const auto& row : area.ResourceData) {
        // This must come before the row is added. On a known tile it refreshes the status and the
        // next line does nothing; on a new tile it is the other way round.
        if (const auto known = getPoint(row.X, row.Y)) known->status = row.Status;
        addUnlessKnown(row);
    }
    for (const auto& row : area.PlayerData) addUnlessKnown(row);
    for (const auto& row : area.MonsterData) addUnlessKnown(row);
    for (const auto& row : area.AllnBuildData) addUnlessKnown(row);
    for (const auto& row : area.DynMonsterData) addUnlessKnown(row);
    for (const auto& row : area.WatchTower) addUnlessKnown(row);
    for (const auto& road : area.MarchRoadData) addDataInBackupMarchRoadData(road);
    // Without a fog model the squares are ignored, while the points and roads above are stored all
    // the same.
    for (const auto& square : area.VisibleData) addWorldHorizonData(square.X, square.Y, square.R);
}

// An unknown tile gives a null row, so callers must check before they use it.
Row<MapPoint> getPoint(int x, int y) {
    const auto found = points.find({x, y});
    return found == points.end() ? nullptr : found->second;
}

const std::map<MapTile, Row<MapPoint>>& getMapDataList() {
    return points;
}

void addDataInCoordinate(MapPoint point) {
    // The tile is taken first, because the next line moves the point away.
    const MapTile tile = point.tile();
    points[tile] = makeRow(std::move(point));
}

void removeXYInBackupCoordinate(int x, int y) {
    points.erase({x, y});
}

// The alliance's tag and flag are used only if the player is in an alliance; otherwise the name
// stays bare and the flag is empty. The fight power counts armies on the march as well as the
// guards. War protection is judged at the time of the call, so a stored point does not notice when
// it runs out.
MapPoint ownCityPoint() {
    using namespace runtime::data;
    const auto allianceId = allianceMod::getAllianceInfo();
    return {
        .id = Role.RoleGuid,
        .x = Role.X,
        .y = Role.Y,
        .type = worldPointType::PLAYER,
        .name = taggedName(allianceId ? TbAlliance.ShortName : "", Role.NickName),
        .lv = Role.RoleLevel,
        .allianceId = allianceId,
        .flagId = allianceId ? std::optional(TbAlliance.FlagId) : std::nullopt,
        .fightPower = logicMod::generateMostStrongFormation(true).roleFightPower,
        .mainBuildingLv = buildingMod::getMainBuildingLevel(),
        .fireEndTime = Role.FireEndTime,
        .isWarProtect = rtUtils::roleBuff::getBuffLatestSeconds(rtUtils::roleBuff::warProtect) > serverClock::now()};
}

std::string taggedName(const std::string& shortName, const std::string& name) {
    return shortName.empty() ? name : "(" + shortName + ")" + name;
}

bool isOwnAlliance(const std::optional<std::string>& allianceId) {
    // The first test is needed because two empty ids compare equal, and two players without an
    // alliance would pass for allies.
    return allianceId && allianceId == allianceMod::getAllianceInfo();
}

const std::vector<MarchRoad>& getMarchRoadDataList() {
    return roads;
}

// A road that is already known is overwritten in place, so its position in the list does not
// change.
void addDataInBackupMarchRoadData(const MarchRoad& road) {
    const auto known = std::ranges::find(roads, road.Id, &MarchRoad::Id);
    if (known == roads.end()) {
        roads.push_back(road);
    } else {
        *known = road;
    }
}

// An unknown id is ignored.
void removeIdInBackupMarchRoadData(const std::string& id) {
    const auto known = std::ranges::find(roads, id, &MarchRoad::Id);
    if (known != roads.end()) roads.erase(known);
}

}  // namespace mapDataMod

// Puts the runtime's world map state back to its initial value, so that nothing of it reaches the
// next login.
const loginMod::ClearsAtLogout clearsWorldMap{[] { runtime::worldMap = {}; }};
