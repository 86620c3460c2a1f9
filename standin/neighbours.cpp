/*
 * Plays the other lords: it builds their march records, lets them hold mines, and works out what
 * their cities hold and what a raid carries off. A march made by marchOf is shown through
 * showRoad, can occupy a mine, and is turned round by homeward. Cities are not refilled by a
 * timer; cityOf does it when somebody looks, and spiedCity goes through it for that reason.
 */
#include "standin/neighbours.h"

#include <algorithm>
#include <cmath>

#include "standin/actions.h"
#include "standin/troops.h"
#include "standin/worldMap.h"

namespace standin {

Value& requireNeighbour(Game& game, const Value& rid) {
    return requireRow(game.hidden["Neighbours"], {{"Rid", rid}}, "该城主不存在");
}

Value marchOf(Game& game, const Value& lord, enums::fightStatus status, enums::atkTargetType target, const Value& tile,
              const Value& span) {
    const double distance =
        std::hypot(tile["X"].asNumber() - lord["X"].asNumber(), tile["Y"].asNumber() - lord["Y"].asNumber());
    // Spies have their own base time and pace. The computed time is cut to whole seconds and
    // serves only when `span` holds no number.
    const bool isSpy = status == enums::fightStatus::GO_SPY;
    const double travel = env(isSpy ? "WMSpyMoveTimeBase" : "WMMoveTimeBase").asNumber() +
                          distance * env(isSpy ? "WMSpyMoveSpeed" : "WMMoveSpeed").asNumber();
    const auto id = game.newId("march");
    return {{"Id", id},
            {"FightRecordId", id},
            {"Rid", lord["Rid"]},
            {"Status", status},
            {"TT", target},
            {"Name", lord["NickName"]},
            {"MId", lord["MasterId"]},
            {"Lv", lord["RoleLevel"]},
            {"AllianceId", lord["AllianceId"]},
            {"AllnId", lord["AllianceId"]},
            {"SX", lord["X"]},
            {"SY", lord["Y"]},
            {"EX", tile["X"]},
            {"EY", tile["Y"]},
            {"ST", game.timeIn()},
            {"ET", game.timeIn(span.asInt64(static_cast<Seconds>(travel)))}};
}

Value homeward(Game& game, Value march, enums::fightStatus status) {
    // The way back lasts as long as the way out, so the old times must be read before the merge
    // replaces them. A march from 10:00 to 10:12 needs 12 minutes from now.
    const Seconds span = dateSeconds(march["ET"]) - dateSeconds(march["ST"]);
    merge(march, {{"Status", status}, {"ST", game.timeIn()}, {"ET", game.timeIn(span)}});
    return march;
}

void showRoad(Game& game, const Value& march) {
    constexpr int marchSeenPush = 10102;
    auto& roads = game.hidden["Roads"].editItems();
    // Drops the older state of this march, so each id appears once, and clears roads whose time is
    // up.
    std::erase_if(roads,
                  [&](const Value& road) { return road["Id"] == march["Id"] || game.secondsUntil(road["ET"]) <= 0; });
    roads.push_back(march);
    game.push(marchSeenPush, march);
}

void occupyMine(Game& game, const Value& march) {
    constexpr Seconds gatheringTime = 1800;
    changePoint(game, march["EX"].asInt(), march["EY"].asInt(), {{"Holder", march["Rid"]}});
    game.schedule(gatheringTime, "neighbourLeavesMine", march);
}

Value plunder(const Value& amounts, double load) {
    double weight = 0;
    for (std::size_t i = 0; i < resourceFields.size(); ++i) {
        weight += amounts.at(i).asNumber() * tableRow("TcResCollect", {{"ResType", i + 1}})["UnitLoad"].asNumber();
    }
    // One share for all keeps the proportions: goods weighing 4000 against a load of 1000 give
    // 0.25, and an amount of 101 yields 25. Rounding down keeps the loot within the load.
    const double share = weight > load ? load / weight : 1;
    Value loot = Value::list();
    for (const Value& amount : amounts.items()) loot.push(std::floor(amount.asNumber() * share));
    return loot;
}

Value exposedResources(Game& game) {
    constexpr int storehouseType = 14;
    constexpr int storeProtectionBuff = 33;
    const Value& shelter = buildingLevelRow(storehouseType, buildingLevel(game, storehouseType))["Capacity"];
    Value exposed = Value::list();
    for (std::size_t i = 0; i < resourceFields.size(); ++i) {
        const double sheltered = buff(game, storeProtectionBuff).raise(shelter.at(i).asNumber());
        // The safe part comes off first, then the shelter: 1000 held, 200 safe and 300 sheltered
        // leave 500 exposed.
        const double unsafe = resources(game).at(i).asNumber() - safeResources(game).at(i).asNumber();
        exposed.push(std::max(unsafe - sheltered, 0.0));
    }
    return exposed;
}

Value fullStock(const Value& lord) {
    const int hall = lord["HomeLevel"].asInt();
    // As a fraction, as the square of a hall's level at the top of an int leaves every integer type.
    const double store = 500.0 * hall * hall;
    // A hall of level 6 gives a store of 18000, hence 0, 3000, 18000, 18000 and 750.
    return Value::list({0, std::floor(store / 6), store, store, std::floor(store / 24)});
}

Value& cityOf(Game& game, const Value& rid) {
    Value& lord = requireNeighbour(game, rid);
    // Past `RecoveryTime`, every call resets stock and guards. Losses therefore last only if
    // whoever inflicts them also moves that time ahead.
    if (game.secondsUntil(lord["RecoveryTime"]) <= 0) {
        lord["Stock"] = fullStock(lord);
        setTroops(lord, armyOf(lord).armys);
    }
    return lord;
}

Value spiedCity(Game& game, const Value& rid) {
    const Value& lord = cityOf(game, rid);
    Value armies = Value::list();
    const Value troops = troopsOf(lord);
    for (const Value& slot : troops.items())
        armies.push({{"Type", slot["type"]}, {"Num", slot["num"]}, {"Pos", slot["pos"]}});
    return {{"ResNumInfo", lord["Stock"]}, {"ArmyInfo", armies}};
}

std::int64_t durabilityAfterStorm(const Value& tower) {
    // Half is rounded up, so two storms fell any tower: 101 drops to 50, then to 0.
    return std::max<std::int64_t>(tower["Durable"].asInt64() - (tower["TotalDurable"].asInt64() + 1) / 2, 0);
}

}  // namespace standin
