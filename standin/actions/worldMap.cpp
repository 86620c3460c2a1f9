// Looking at the world map: the area fetch, the details of its points, and the favourites.

#include "standin/worldMap.h"

#include <algorithm>

#include "base/json.h"
#include "standin/actions.h"
#include "standin/marches.h"

using namespace standin;

namespace {

/// Covers the tiles that the client holds around the centre of its view.
constexpr int areaHalfWidth = 8;
constexpr int citySight = 10;
constexpr int officeSight = 10;
constexpr int unfinishedTowerSight = 2;

/// Absent outside an alliance, as are the other two.
Value allianceOf(const Value& lord) {
    // Turns an empty id into an absent value, which tagOf and flagOf test to leave out their own
    // fields too.
    return lord["AllianceId"].asText().empty() ? Value() : lord["AllianceId"];
}

Value tagOf(const Value& lord) {
    return allianceOf(lord).isAbsent() ? Value() : lord["ShortName"];
}

Value flagOf(Game& game, const Value& lord) {
    if (allianceOf(lord).isAbsent()) return {};
    // Allies show the flag that the player's alliance has now, read from TbAlliance; lords of
    // other alliances all get 7.
    return isAllied(game, lord["AllianceId"]) ? game.data.get("TbAlliance")["FlagId"] : Value(7);
}

int isProtected(Game& game, const Value& city) {
    return game.secondsUntil(city["WarProtectEndTime"]) > 0 ? 1 : 0;
}

// Tells who holds a mine. The player's own gathering army is looked for first and wins over the
// Holder noted on the point; the result is absent when neither is there.
Value gathererAt(Game& game, const Value& mine) {
    if (findGatherer(game, mine["X"], mine["Y"])) return lordOf(game, game.roleId());
    return mine["Holder"].asText().empty() ? Value() : lordOf(game, mine["Holder"]);
}

// 0 is a free mine, 1 the player's own, 2 a stranger's and 3 an ally's. The player is tested
// before the alliance, since otherwise an own mine could read as an ally's.
int statusOf(Game& game, const Value& mine) {
    const Value gatherer = gathererAt(game, mine);
    if (gatherer.isAbsent()) return 0;
    if (gatherer["Id"].asText() == game.roleId()) return 1;
    return isAllied(game, gatherer["AllianceId"]) ? 3 : 2;
}

double armyPercent(const Value& monster) {
    // The divisor is at least 1, so a point without InitArmyNum does not divide by zero. A band
    // with 30 left of 120 gives 25.
    return 100 * monster["RestArmyNum"].asNumber() / std::max(monster["InitArmyNum"].asNumber(), 1.0);
}

// FightCapacity is an estimate from the home level alone: level 10 gives 40000. It is reckoned in
// 64 bits.
Value cityRow(Game& game, const Value& city) {
    Value row = pick(city, {"X", "Y", "NickName", "RoleLevel", "FireEndTime", "CityStatus", "SpiritBeast"});
    merge(row, {{"RoleGuid", city["Id"]},
                {"ShortName", tagOf(city)},
                {"AllianceId", allianceOf(city)},
                {"FlagId", flagOf(game, city)},
                {"MainBuildingLv", city["HomeLevel"]},
                {"FightCapacity", std::int64_t{4000} * city["HomeLevel"].asInt()},
                {"IsWarProtect", isProtected(game, city)}});
    return row;
}

Value towerFields(Game& game, const Value& tower) {
    const Value owner = lordOf(game, tower["Rid"]);
    return {{"Sta", tower["Status"]},    {"Rid", tower["Rid"]}, {"Name", owner["NickName"]},
            {"AId", allianceOf(owner)},  {"SN", tagOf(owner)},  {"Flag", flagOf(game, owner)},
            {"R", tower["VisibleRange"]}};
}

// Sorts one point into the reply list for its kind. The last branch takes whatever the others do
// not name, so a new kind of point needs its own branch or it is sent as a watch tower.
void report(Game& game, const Value& point, Value& reply) {
    const std::string kind = point["Kind"].asText();
    // Builds a row from the id and place, then the fields taken over unchanged, then those worked
    // out for this kind.
    const auto list = [&](const char* table, std::initializer_list<std::string_view> names, const Value& more) {
        Value row = pick(point, {"Id", "X", "Y"});
        merge(row, pick(point, names));
        merge(row, more);
        reply[table].push(row);
    };
    if (kind == "city") {
        reply["PlayerData"].push(cityRow(game, point));
    } else if (kind == "mine") {
        list("ResourceData", {"ResType", "Lv"}, {{"Status", statusOf(game, point)}});
    } else if (kind == "monster") {
        list("MonsterData", {"Type"}, {{"Level", point["Lv"]}, {"ArmyPercent", armyPercent(point)}});
    } else if (kind == "dynMonster") {
        // ShowCfg is sent as JSON text, not as a nested object.
        list("DynMonsterData", {"ShowType", "Type", "Lv"},
             {{"ArmyPercent", armyPercent(point)}, {"ShowCfg", json::encode(point["ShowCfg"])}});
    } else if (kind == "office") {
        list("AllnBuildData", {"AllianceId", "Name", "ShortName"}, {{"Type", 2}, {"FlagId", flagOf(game, point)}});
    } else {
        list("WatchTower", {}, towerFields(game, point));
    }
}

/// What the player sees besides the surroundings of the own city and gatherers, which the client knows by itself.
Value visibleSquares(Game& game) {
    Value squares = Value::list();
    const auto open = [&squares](const Value& centre, int halfWidth) {
        squares.push({{"X", centre["X"]}, {"Y", centre["Y"]}, {"R", halfWidth}});
    };
    // Neighbours, the headquarters and the towers each open a square, with R as its half width.
    // Squares may overlap; nothing here joins them.
    for (const Value& lord : game.hidden.get("Neighbours").items()) {
        if (isAllied(game, lord["AllianceId"])) open(lord, citySight);
    }
    for (const Value& office : game.data.get("TbAllianceBuilding").items()) open(office, officeSight);
    for (const Value& tower : game.data.get("TbWatchTower").items()) {
        // An unfinished tower sees 2 tiles to each side, whatever VisibleRange its row already
        // holds; the full range counts once Status has left 0.
        open(tower, tower["Status"].asInt() == 0 ? unfinishedTowerSight : tower["VisibleRange"].asInt());
    }
    return squares;
}

Value requirePoint(Game& game, const Value& id, std::string_view kind, const char* refusal) {
    const Value point = findPoint(game, id);
    // An id that finds nothing and an id of another kind get the same refusal, so callers can rely
    // on the kind of the point they receive.
    require(point["Kind"].asText() == kind, refusal);
    return point;
}

}  // namespace

// Gives both lists a starting value, so that the actions below can search and extend them without
// testing for their presence.
ON_LOAD {
    setDefault(game.hidden["Favourites"], Value::list());
    setDefault(game.hidden["Roads"], Value::list());
}

ACTION(10701) {
    const auto within = [](const Value& coordinate) {
        // Pulls the centre back onto the map: with a WMMaxXY of 600, a request for 0 looks at 1
        // and one for 700 at 600.
        return std::clamp(coordinate.asInt(), 1, env("WMMaxXY").asInt());
    };
    for (const Value& point : pointsAround(game, within(request["X"]), within(request["Y"]), areaHalfWidth)) {
        report(game, point, reply);
    }
    for (const Value& road : game.hidden.get("Roads").items()) {
        // Marches that have already ended are left out of the reply but stay in the list.
        if (game.secondsUntil(road["ET"]) > 0) reply["MarchRoadData"].push(road);
    }
    if (request["GetVisibleData"].asInt() == 1) reply["VisibleData"] = visibleSquares(game);
}

ACTION(10740) {
    const Value mine = requirePoint(game, request["ResId"], "mine", "资源点已消失");
    reply["ResNum"] = mine["ResNum"];
    // The amount left is sent for a free mine too; the defender's fields appear only when somebody
    // gathers there.
    if (const Value gatherer = gathererAt(game, mine); !gatherer.isAbsent()) {
        merge(
            reply,
            {{"DefendName", gatherer["NickName"]}, {"DefendId", gatherer["Id"]}, {"AllianceId", allianceOf(gatherer)}});
    }
}

ACTION(10742) {
    // The request says which kind it expects, and a mismatch is refused as if the target had gone.
    const bool isDynamic = request["IsDynamicMonster"].asInt() == 1;
    const Value monster = requirePoint(game, request["MonsterId"], isDynamic ? "dynMonster" : "monster", "目标已消失");
    merge(reply, pick(monster, {"RestArmyNum", "InitArmyNum"}));
    // Uses the same drops by level that a slain monster grants on an army's arrival, so the
    // preview and the reward share one source.
    reply["AwardList"] = awardRecords(monsterDrops(monster["Lv"].asInt()));
    if (!isDynamic) return;
    merge(reply, {{"TaskType", "江湖任务"},
                  {"TaskIntro", "击败" + monster["ShowCfg"]["Name"].asText()},
                  {"TaskDesc", "此人作恶多端，官府悬赏捉拿已久，还请少侠为民除害。"}});
}

ACTION(10743) {
    const Value city = requirePoint(game, request["OtherRid"], "city", "该城主不存在");
    merge(reply, pick(city, {"MasterId", "RoleLevel", "FireEndTime"}));
    merge(reply, {{"CityStatus", city["CityStatus"].asInt()},
                  {"IsWarProtect", isProtected(game, city)},
                  {"ReachMaxDefendArmy", city["ReachMaxDefendArmy"].asInt()}});
}

ACTION(10730) {
    reply["CollectData"] = game.hidden["Favourites"];
}

ACTION(10731) {
    Value favourite{{"X", request["X"].asInt()}, {"Y", request["Y"].asInt()}};
    // At this point the favourite holds just X and Y, so the search finds any entry on that tile,
    // whatever its remark. Adding the new Id first would make each entry look unique.
    require(!findRow(game.hidden["Favourites"], favourite), "该坐标已经收藏");
    // Tested before the push: with a limit of 50, the 50th entry passes and the 51st is refused.
    // cmp_less compares the unsigned size with the signed limit by their true values.
    require(std::cmp_less(game.hidden["Favourites"].size(), env("MaxPointCollectNum").asInt()), "收藏数量已到上限");
    merge(favourite,
          {{"Id", game.newId("favourite")}, {"Remark", request["Remark"]}, {"SignType", request["SignType"].asInt()}});
    game.hidden["Favourites"].push(favourite);
}

ACTION(10732) {
    Value& favourites = game.hidden["Favourites"];
    // Kept in a named local so that the list outlives the loop over its items.
    const Value deletions = decoded(request["DeleteCollect"]);
    for (const Value& id : deletions.items()) removeRows(favourites, {{"Id", id}});
    // Updates follow deletions, so an entry named in both is gone by now and its update is
    // skipped, as is one for an unknown id.
    const Value updates = decoded(request["UpdateCollect"]);
    for (const Value& update : updates.items()) {
        if (Value* row = findRow(favourites, {{"Id", update["CollectId"]}}))
            merge(*row, pick(update, {"Remark", "SignType"}));
    }
}
