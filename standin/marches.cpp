/*
 * Keeps the player's armies as rows of `TbFightRecord` and moves them from step to step by
 * rewriting `Status`, `StartTime` and `EndTime`. At a mine, startGathering fixes a quota and a
 * finishing time, stopGathering later settles the load against the mine and sends the army home,
 * and disband turns the record back into idle troops. No timer runs here: progress and due checks
 * are worked out from the stored times and the game's clock at the moment of the call. Functions
 * that take a march by mutable reference change its row in place.
 */
#include "standin/marches.h"

#include <algorithm>
#include <cmath>

#include "standin/actions.h"
#include "standin/troops.h"
#include "standin/worldMap.h"

namespace standin {
namespace {

using enum enums::fightStatus;
using enums::atkTargetType;

constexpr int loadBuff = 15;
constexpr int marchSpeedBuff = 17;
constexpr int marchQueuesBuff = 21;
constexpr int gatherSpeedBuff = 46;
constexpr int defaultQueues = 2;

struct Pace {
    const char* secondsPerTile;
    int buff;
};

// The buff named here is added to the general march speed buff in travelTime. Reinforcing another
// lord (`IsDefend` 1) has its own pace, apart from attacking one.
Pace paceOf(const Value& march) {
    switch (static_cast<atkTargetType>(march["TargetType"].asInt())) {
        case atkTargetType::ROLE:
            return march["IsDefend"].asInt() == 1 ? Pace{"WMMoveUnitTimeFriend", 106} : Pace{"WMMoveUnitTimeRole", 80};
        case atkTargetType::RESOURCE:
            return {"WMMoveUnitTimeResource", 45};
        case atkTargetType::MONSTER:
            return {"WMMoveUnitTimeMonster", 18};
        default:
            return {"WMMoveSpeed", 0};
    }
}

// The quota fills evenly over the step and is rounded down: 1000 over 600 seconds gives 416 after
// 250. The span of at least 1 prevents a division by zero, and the clamp keeps the result between
// nothing and the whole quota.
std::int64_t gatheredSoFar(Game& game, const Value& march) {
    const Seconds start = dateSeconds(march["StartTime"]);
    const Seconds span = std::max<Seconds>(dateSeconds(march["EndTime"]) - start, 1);
    return march["Quota"].asInt64() * std::clamp<Seconds>(game.now() - start, 0, span) / span;
}

}  // namespace

bool hasStatus(const Value& march, std::initializer_list<enums::fightStatus> statuses) {
    return std::ranges::count(statuses, static_cast<enums::fightStatus>(march["Status"].asInt())) > 0;
}

Value& requireMarch(Game& game, const Value& request) {
    return requireRow(game.data["TbFightRecord"], {{"Id", request["FightId"]}}, "部队不存在");
}

Value& requireMarchOrSpy(Game& game, const Value& request) {
    Value* spy = findRow(game.data["TbSpyRecord"], {{"Id", request["FightId"]}});
    return spy ? *spy : requireMarch(game, request);
}

void requireFreeQueue(Game& game) {
    // An army counts unless its `IsUseQueue` is 0; each spy always counts. With two queues, one
    // army and one spy already block the next departure.
    const auto takesQueue = [](const Value& march) { return march["IsUseQueue"].asInt(1) != 0; };
    const auto taken = std::ranges::count_if(game.data.get("TbFightRecord").items(), takesQueue) +
                       std::ssize(game.data.get("TbSpyRecord").items());
    const double granted = buff(game, marchQueuesBuff).fixed;
    require(taken < (granted > 0 ? granted : defaultQueues), "出战队列已满");
}

void requireDue(Game& game, const Value& march, int stat) {
    if (game.secondsUntil(march["EndTime"]) > 0) refuse("部队尚未到达", stat);
}

Value* findGatherer(Game& game, const Value& x, const Value& y) {
    return findRow(game.data["TbFightRecord"], {{"Status", COLLECT}, {"TargetX", x}, {"TargetY", y}});
}

double distanceFromCity(Game& game, const Value& x, const Value& y) {
    return std::hypot(x.asNumber() - game.role("X").asNumber(), y.asNumber() - game.role("Y").asNumber());
}

Seconds travelTime(Game& game, const Value& march) {
    const Pace pace = paceOf(march);
    const double onTheWay =
        distanceFromCity(game, march["TargetX"], march["TargetY"]) * env(pace.secondsPerTile).asNumber();
    // Only the percentages of the two buffs are used, and they are summed before the time is
    // shortened. With a base of 30 and 4 seconds a tile, a target 3 across and 4 down is 5 tiles
    // away and takes 50 seconds unbuffed.
    const Buff speed{.percent = buff(game, marchSpeedBuff).percent + buff(game, pace.buff).percent};
    return speed.shorten(std::floor(env("WMMoveTimeBase").asNumber() + onTheWay));
}

void beginStep(Game& game, Value& march, enums::fightStatus status, Seconds span) {
    // Standing by and defending have no end that the next step could follow, so that step starts
    // now. The record must still hold the old status and `EndTime` here. A timed step due at 12:00
    // but settled at 15:00 gives a next step of 600 seconds that ends at 12:10.
    const bool isTimed = !hasStatus(march, {STAND_BY, DEFEND});
    const Seconds start = isTimed ? std::min(game.now(), dateSeconds(march["EndTime"])) : game.now();
    merge(march, {{"Status", status}, {"StartTime", dateText(start)}, {"EndTime", dateText(start + span)}});
}

void sendHome(Game& game, Value& march) {
    beginStep(game, march, RETURN, travelTime(game, march));
}

// The march is taken by value so that it outlives the removal of its own row. Slots of the same
// type add up: 30 and 20 of one type return as 50.
Value disband(Game& game, Value march) {
    Value troops = Value::map();
    const Value slots = troopsOf(march);
    for (const Value& slot : slots.items()) {
        add(troops[slot["type"].asText()], slot["num"].asNumber());
        add(ensureRow(game.data["TbDiscipleData"], {{"DiscipleType", slot["type"]}})["Count"], slot["num"].asNumber());
    }
    removeRows(game.data["TbFightRecord"], pick(march, {"Id"}));
    return troops;
}

void startGathering(Game& game, Value& march, const Value& mine) {
    const Value& row = tableRow("TcResCollect", pick(mine, {"ResType"}));
    // The room is what the buffed load carries in units of this resource, less what is already
    // aboard. A load of 1000 at 4 a unit is 250; with 50 gathered and 120 in the mine, the quota
    // is 120. `CollectSpeed` is per hour, so at 240 that takes 1800 seconds before the buff.
    const double load = buff(game, loadBuff).raise(loadOf(troopsOf(march)));
    const double room = std::floor(load / row["UnitLoad"].asNumber()) - march["Gathered"].asNumber();
    const double quota = std::clamp(room, 0.0, mine["ResNum"].asNumber());
    const Seconds span = buff(game, gatherSpeedBuff).shorten(quota * 3600 / row["CollectSpeed"].asNumber());
    merge(march, {{"ResType", mine["ResType"]}, {"Quota", quota}});
    beginStep(game, march, COLLECT, std::max<Seconds>(span, 1));
}

std::int64_t stopGathering(Game& game, Value& march) {
    const int x = march["TargetX"].asInt();
    const int y = march["TargetY"].asInt();
    const Value mine = pointAt(game, x, y);
    // The mine is read afresh, and the load cannot exceed what it still holds.
    const auto gathered = std::min(gatheredSoFar(game, march), mine["ResNum"].asInt64());
    const auto left = mine["ResNum"].asInt64() - gathered;
    add(march["Gathered"], gathered);
    if (left > 0) {
        changePoint(game, x, y, {{"ResNum", left}});
    } else if (gathered > 0) {
        removePoint(game, x, y);
        march["Finds"] = Value::list({monsterDrops(mine["Lv"].asInt()).at(0)});
    }
    // This must come after the gathered amount is worked out, because it overwrites the times that
    // gatheredSoFar reads.
    sendHome(game, march);
    return left;
}

Value recallGatherers(Game& game) {
    Value recalled = Value::list();
    for (Value& march : game.data["TbFightRecord"].editItems()) {
        if (!hasStatus(march, {COLLECT})) continue;
        stopGathering(game, march);
        // Read after stopGathering, so the list carries the status and arrival time of the way
        // home.
        recalled.push({{"FightId", march["Id"]}, {"Status", march["Status"]}, {"EndTime", march["EndTime"]}});
    }
    return recalled;
}

void dropRaidsOn(Game& game, const Value& x, const Value& y) {
    removeRows(game.data["EnemyFightList"], {{"EX", x}, {"EY", y}});
}

std::string truceWith(Game& game, const Value& point) {
    // A point's own `Rid` goes before its `Holder`, so an occupied mine is judged by the lord who
    // holds it.
    const Value lord = lordOf(game, point.has("Rid") ? point["Rid"] : point["Holder"]);
    if (lord.isAbsent()) return {};
    if (lord["Id"].asText() == game.roleId()) return "不能对自己出兵";
    if (isAllied(game, lord["AllianceId"])) return "不能对盟友出兵";
    // War protection and ruin shield only the city itself; the bans on oneself and on allies hold
    // for every kind of point.
    if (point["Kind"].asText() != "city") return {};
    if (game.secondsUntil(lord["WarProtectEndTime"]) > 0) return "目标处于免战状态";
    return lord["CityStatus"].asInt() >= 2 ? "目标处于废墟状态" : "";
}

}  // namespace standin
