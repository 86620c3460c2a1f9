// What the player puts on open land: the city, watch towers and the alliance's headquarters.
#include <algorithm>
#include <cmath>

#include "standin/actions.h"
#include "standin/marches.h"
#include "standin/worldMap.h"

using namespace standin;

namespace {

constexpr int specialItem = 3;
constexpr int relocationItem = 2;
constexpr int repairItem = 4;
constexpr int academyType = 19;
constexpr int nearbyDistance = 5;
constexpr int officeType = 2;
// AuthLv counts downwards, so a member passes with a number at or below this one.
constexpr int deputyRank = 2;

// Stored as plain integers in a tower's Status: building is 0, built 1, gone 2. The order matters,
// because the area fetch takes a Status of 0 for an unfinished tower and cuts its sight.
enum TowerStatus { building, built, gone };

/// The request's {X, Y}.
Value requireOpenLand(Game& game, const Value& request) {
    const int x = request["X"].asInt();
    const int y = request["Y"].asInt();
    require(isOpenLand(game, x, y), "该位置已被占用");
    return {{"X", x}, {"Y", y}};
}

// Moves the city without charging for it; each calling action takes its own price afterwards. All
// checks stand before the first change, so a refused request leaves the city and the raids on it
// as they were.
void relocate(Game& game, const Value& request) {
    const Value tile = requireOpenLand(game, request);
    require(game.data.get("TbFightRecord").size() + game.data.get("TbSpyRecord").size() == 0, "有部队在外，无法迁城");
    // A protected city may move even while an enemy is on the march. Without protection, one row
    // with the MARCH status in EnemyFightList is enough to refuse.
    const bool isProtected = game.secondsUntil(game.data.get("TbRoleBuff")["WarProtectEndTime"]) >= 0;
    require(isProtected || !findRow(game.data.get("EnemyFightList"), {{"Status", enums::fightStatus::MARCH}}),
            "敌军来袭，无法迁城");
    // Raids are looked up by the old coordinates, so this has to run before X and Y are
    // overwritten.
    dropRaidsOn(game, game.role("X"), game.role("Y"));
    game.role("X") = tile["X"];
    game.role("Y") = tile["Y"];
}

// Returns the stored row itself, so that a repair made through the reference changes the player's
// data.
Value& requireTower(Game& game, const Value& request) {
    return requireRow(game.data["TbWatchTower"], {{"Id", request["TowerId"]}}, "哨塔不存在");
}

/// The headquarters, if it stands, for a player who may place it.
Value* officeToPlace(Game& game, const Value& request) {
    require(isAllied(game, request["AllianceId"]), "您已不在联盟中");
    require(game.data.get("TbAllianceMember")["AuthLv"].asInt() <= deputyRank, "权限不足");
    return findRow(game.data["TbAllianceBuilding"], {{"Type", officeType}});
}

}  // namespace

ACTION(10702) {
    // Worked out before relocate, because the distance is meant from the old city; once X and Y
    // have changed, the requested tile is the city's own.
    const bool isFree = game.secondsUntil(game.data.get("StatusCache")["NearbyMove"]) > 0 &&
                        distanceFromCity(game, request["X"], request["Y"]) <= nearbyDistance;
    relocate(game, request);
    reply["GameGold"] = chargeIngots(game, isFree ? 0 : env("MoveBaseCost").asInt());
}

ACTION(10715) {
    relocate(game, request);
    reply["Count"] = chargeItem(game, specialItem, relocationItem);
}

ACTION(10744) {
    Value* own = findRow(game.data["TbWatchTower"], {{"Id", request["TowerId"]}});
    // A tower is completed lazily: Status turns to built when its details are asked for after
    // CompleteTime. This comes before findPoint, so that the answer below can show the new status.
    if (own && game.secondsUntil(own->get("CompleteTime")) <= 0) (*own)["Status"] = int{built};
    const Value tower = findPoint(game, request["TowerId"]);
    merge(reply, pick(tower, {"Durable", "TotalDurable", "VisibleRange", "StartTime", "CompleteTime"}));
    // An id that leads to no tower has no Status to read, and the fallback then answers gone.
    reply["TowerStatus"] = tower["Status"].asInt(gone);
}

ACTION(10811) {
    Value tower = requireOpenLand(game, request);
    const Value& academy = buildingLevelRow(academyType, buildingLevel(game, academyType))["SpecialCfg"];
    // The count is taken before the new tower is added: with a TowerNum of 3, the third tower
    // passes while two stand, and the fourth is refused.
    require(std::ssize(game.data.get("TbWatchTower").items()) < academy["TowerNum"].asInt(), "哨塔数量已达上限");
    const double distance = distanceFromCity(game, tower["X"], tower["Y"]);
    chargeResources(game, env("CreatWatchTowerResCost"), distance);

    const double seconds = distance * env("CreatWatchTowerTimeFactor").asNumber();
    // ReduceTime is a percentage. A distance of 10 with a factor of 30 gives 300 seconds, and a
    // ReduceTime of 20 leaves 300 * 80 / 100 = 240; a fraction of a second is rounded up.
    const auto span = static_cast<Seconds>(std::ceil(seconds * (100 - academy["ReduceTime"].asNumber()) / 100));
    merge(tower, {{"Id", game.newId("tower")},
                  {"Status", int{building}},
                  {"StartTime", game.timeIn()},
                  {"CompleteTime", game.timeIn(span)},
                  {"Durable", academy["Durable"]},
                  {"TotalDurable", academy["Durable"]},
                  {"VisibleRange", academy["WatchRange"]}});
    game.data["TbWatchTower"].push(tower);
    merge(reply, {{"TowerId", tower["Id"]}, {"CompleteTime", tower["CompleteTime"]}});
}

ACTION(10812) {
    Value& tower = requireTower(game, request);
    const int points = request["RepairNum"].asInt();
    // A repair may not exceed what is missing: at 420 of 500, up to 80 points pass.
    require(points <= tower["TotalDurable"].asInt() - tower["Durable"].asInt(), "修复的耐久有误");
    reply["RemainNum"] = chargeItem(game, specialItem, repairItem, points);
    add(tower["Durable"], points);
    reply["Durable"] = tower["Durable"];
}

ACTION(10813) {
    // A copy, unlike in the repair action, because the coordinates are still needed after the row
    // has been removed.
    const Value tower = requireTower(game, request);
    removeRows(game.data["TbWatchTower"], pick(tower, {"Id"}));
    dropRaidsOn(game, tower["X"], tower["Y"]);
}

ACTION(11413) {
    require(!officeToPlace(game, request), "联盟已有总部");
    Value office = requireOpenLand(game, request);
    merge(office, {{"Id", game.newId("office")}, {"Type", officeType}});
    game.data["TbAllianceBuilding"].push(office);
    reply["OfficeId"] = office["Id"];
}

ACTION(11414) {
    Value* office = officeToPlace(game, request);
    require(office, "联盟尚未设立总部");
    Value& alliance = game.data["TbAlliance"];
    const auto moves = static_cast<std::size_t>(alliance["ReOffTime"].asInt());
    // Turned round, secondsUntil gives the seconds since the last move, and these must exceed the
    // cooldown. The first move, with a count of 0, needs no rest.
    const bool hasRested = -game.secondsUntil(alliance["LastReTime"]) > env("RemoveAllianceOfficeCD").asInt();
    require(moves == 0 || hasRested, "总部搬迁冷却中");
    const Value& prices = env("RemoveAllianceOfficeCost");
    // The count of past moves picks the price, and the last price holds from then on: with three
    // prices, moves 0, 1 and 2 use their own, and move 5 uses index 2. The list must hold at least
    // one price.
    reply["NowGameGold"] = chargeIngots(game, prices.at(std::min(moves, prices.size() - 1)).asInt());
    // Replaces X and Y in the stored row; the headquarters keeps its Id and Type.
    merge(*office, requireOpenLand(game, request));
    merge(alliance, {{"ReOffTime", moves + 1}, {"LastReTime", game.timeIn()}});
    merge(reply, pick(alliance, {"ReOffTime", "LastReTime"}));
}
