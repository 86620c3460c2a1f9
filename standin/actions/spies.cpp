// The player's spies, and the scouting of fogged land.
#include <cmath>

#include "core/enums/world.h"
#include "standin/actions.h"
#include "standin/lords.h"
#include "standin/marches.h"
#include "standin/neighbours.h"
#include "standin/reports.h"
#include "standin/worldMap.h"

using namespace standin;
using enum enums::fightStatus;

namespace {

// WMSpyMoveSpeed is multiplied by the distance, so it is a time per tile and a larger value means
// slower spies. With a base of 10 and 2.5 per tile, 3 tiles take 17.5 seconds, rounded up to 18.
Seconds flightTime(Game& game, const Value& tile) {
    const double onTheWay = distanceFromCity(game, tile["X"], tile["Y"]) * env("WMSpyMoveSpeed").asNumber();
    return static_cast<Seconds>(std::ceil(env("WMSpyMoveTimeBase").asNumber() + onTheWay));
}

// The status must fit the step and the journey must be over. Because a step changes the status or
// removes the row, repeating a request is refused with noSuchSpy.
Value& requireDueSpy(Game& game, const Value& request, std::initializer_list<enums::fightStatus> statuses) {
    constexpr int noSuchSpy = 2;
    Value* spy = findRow(game.data["TbSpyRecord"], {{"Id", request["SpyRecordId"]}});
    if (!spy || !hasStatus(*spy, statuses)) refuse("侦察部队不存在", noSuchSpy);
    requireDue(game, *spy);
    return *spy;
}

/// What the spies saw of a neighbour's city: its lord, its stores and its guards as they stand.
Value cityFound(Game& game, const Value& spy) {
    const Value point = pointAt(game, spy["X"].asInt(), spy["Y"].asInt());
    // The place is looked up on arrival, not at departure. If no neighbour's city stands there by
    // then, the result is empty and the report goes without these details.
    if (point["Kind"].asText() != "city" || !findRow(game.hidden.get("Neighbours"), {{"Rid", point["Id"]}})) return {};
    const Value lord = findLord(game, {{"Rid", point["Id"]}});
    Value detail = spiedCity(game, point["Id"]);
    merge(detail, {{"SpyType", enums::worldPointType::PLAYER},
                   {"X", spy["X"]},
                   {"Y", spy["Y"]},
                   {"SpyTime", game.timeIn()},
                   {"SpyName", lord["NickName"]},
                   {"DefendRoleName", lord["NickName"]},
                   {"TargetId", point["Id"]},
                   {"MasterId", lord["MasterId"]},
                   {"Lv", lord["RoleLevel"]}});
    return detail;
}

}  // namespace

ACTION(10703) {
    const Value point = pointAt(game, request["X"].asInt(), request["Y"].asInt());
    // The id must match too, as something else may stand on the tile since the client last saw the
    // map.
    require(!point.isAbsent() && point["Id"].asText() == request["TargetId"].asText(), "目标已消失");
    // An empty text means that nothing forbids spying; otherwise the text itself is the reason
    // given to the player.
    const auto truce = truceWith(game, point);
    require(truce.empty(), truce);
    requireFreeQueue(game);
    // Levels count from 1 and the rows from 0, so a target of level 1 pays the first row's cost.
    const Value& food = table("TcSpyCost").at(levelOf(point) - 1)["Cost"];
    chargeResources(game, Value::list({0, 0, 0, food, 0}));

    // The spy keeps the coordinates, from which 10718 works out both the find and the way back.
    Value spy = pick(point, {"X", "Y"});
    merge(spy, {{"Id", game.newId("spy")},
                {"Status", GO_SPY},
                {"TargetName", nameOf(game, point)},
                {"TargetType", request["TargetType"].asInt()},
                {"StartTime", game.timeIn()},
                {"EndTime", game.timeIn(flightTime(game, point))}});
    game.data["TbSpyRecord"].push(spy);
    merge(reply, pick(spy, {"StartTime", "EndTime"}));
    reply["SpyRecordId"] = spy["Id"];
}

ACTION(10718) {
    using enum enums::reportType;
    Value& spy = requireDueSpy(game, request, {GO_SPY});
    const bool isFort = matches(spy, {{"TargetType", enums::atkTargetType::DYN_MONSTER}});
    reply["SpyShortReport"] = fileReport(game, isFort ? SPY_DYN_MONSTER_REPORT : SPY_REPORT,
                                         pick(spy, {"TargetName", "TargetType"}), cityFound(game, spy));
    // The row is reused for the way home, which takes the same time as a flight to this tile from
    // the city's present place.
    beginStep(game, spy, SPY_RETURN, flightTime(game, spy));
    reply["EndTime"] = spy["EndTime"];
}

ACTION(10717) {
    // Accepts spies that finished their work and those called back on the way. The copy remains
    // valid when the row is removed.
    const Value spy = requireDueSpy(game, request, {SPY_RETURN, SPY_CALL_BACK});
    removeRows(game.data["TbSpyRecord"], pick(spy, {"Id"}));
}

// The client lifts the fog by itself.
ACTION(10801) {
    // Rounding down keeps a distance from falling between two bands: 10.6 counts as 10 and fits a
    // band that ends there, even if the next begins at 11.
    const double distance = std::floor(distanceFromCity(game, request["X"], request["Y"]));
    for (const Value& band : env("UnitDetectFogResCost").items()) {
        // Both ends belong to the band, and the first that fits sets the price.
        if (distance < band["Dis"].at(0).asNumber() || distance > band["Dis"].at(1).asNumber()) continue;
        return chargeResources(game, band["Res"], distance);
    }
    refuse("目标太远，无法探索");
}
