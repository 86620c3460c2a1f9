// Neighbours who spy on or attack the player's city, gatherers and towers.
#include <algorithm>

#include "standin/actions.h"
#include "standin/marches.h"
#include "standin/neighbours.h"
#include "standin/reports.h"
#include "standin/troops.h"
#include "standin/worldMap.h"

using namespace standin;
using enum enums::fightStatus;
using enum enums::reportType;
using enums::atkTargetType;

namespace {

constexpr int marchComingPush = 10101;

// The numbers go to the client as Stat, both from settle and from the refusals in 10713, so the
// order of the names must not change.
enum Result { cityBattle, fieldBattle, notYet, turnedBack, spied, towerBattle, gone = 10 };

void launch(Game& game, const Value& order, enums::fightStatus status) {
    const Value lord = requireNeighbour(game, order["Rid"].asText("neighbour-3"));
    // An order without a tile is aimed at the player's own city.
    const Value point = order.has("X") ? pointAt(game, order["X"].asInt(), order["Y"].asInt())  //
                                       : lordOf(game, game.roleId());
    const auto kind = point["Kind"].asText();
    const auto target = kind == "city"    ? atkTargetType::ROLE
                        : kind == "tower" ? atkTargetType::WATCH_TOWER
                                          : atkTargetType::RESOURCE;
    Value march = marchOf(game, lord, status, target, point, order["Seconds"]);
    // Spies get no troops. A raid takes the given percentage of the neighbour's army, or all of it
    // by default, and must have it before the march is listed and pushed.
    if (status == MARCH) setTroops(march, armyOf(lord, order["Percent"].asInt(100)).armys);
    // The raid waits in this list until 10713 settles it.
    game.data["EnemyFightList"].push(march);
    game.push(marchComingPush, march);
}

Value reportOn(Game& game, const Value& raid, enums::reportType kind, Value fields = {}, Value detail = {}) {
    merge(fields, {{"TargetName", raid["Name"]}, {"TargetType", raid["TT"]}});
    return fileReport(game, kind, fields, std::move(detail));
}

/// The way home has an id of its own, as the way here stays drawn until the battle is seen to end. It is a call-back
/// because a return from a mine would take the holder's mark off it.
void retreat(Game& game, const Value& raid) {
    Value road = homeward(game, raid, CALL_BACK);
    road["Id"] = game.newId("march");
    showRoad(game, road);
}

// Fights and files the report but applies no losses, which is left to the callers. The raider is
// the attacker, while IsWinner is told from the player's side and so is 0 when the attacker wins.
FightOutcome defend(Game& game, const Value& raid, const Fighter& defender, Value& reply) {
    const Fighter raider{.armys = troopsOf(raid), .name = raid["Name"].asText(), .level = raid["Lv"].asInt()};
    const auto outcome = fight(game, raider, defender);
    Value detail = fightSides(game, lordOf(game, raid["Rid"]), lordOf(game, game.roleId()),
                              pointAt(game, raid["EX"].asInt(), raid["EY"].asInt()));
    merge(detail, {{"ADeadStat", deadStat(outcome.attacker.losses)}, {"DDeadStat", deadStat(outcome.defender.losses)}});
    reply["BattleShortReport"] =
        reportOn(game, raid, BATTLE_REPORT,
                 {{"IsWinner", outcome.attackerWon ? 0 : 1}, {"HistoryId", outcome.historyId}}, detail);
    return outcome;
}

// For battles fought by the player's own troops: the losses become wounded and dead, and the
// enemy's losses advance the path. creditFight comes last, as it needs the report that defend has
// put into reply and the gain from the path.
FightOutcome defendWith(Game& game, const Value& raid, const Value& troops, Value& reply,
                        Battlefield field = Battlefield::open) {
    const auto outcome = defend(game, raid, lordWith(game, troops, field), reply);
    const Toll toll = takeLosses(game, outcome.defender.losses);
    merge(reply, {{"HurtArmy", toll.wounded}, {"DeadArmy", toll.dead}});
    const PathGain gain = advancePath(game, "Badao", outcome.attacker.losses, reply);
    creditFight(game, reply["BattleShortReport"], false, !outcome.attackerWon, gain);
    return outcome;
}

/// The strongest allied garrison, when it is no weaker than the city's own guard.
Value* championOf(Game& game, const Value& guard) {
    auto& allies = game.data["FriendFightList"].editItems();
    // Allies that are not in DEFEND rank as -1, below any garrison in place.
    const auto powerOf = [](const Value& ally) { return hasStatus(ally, {DEFEND}) ? troopPower(troopsOf(ally)) : -1; };
    const auto strongest = std::ranges::max_element(allies, {}, powerOf);
    // The end check comes first, since an empty list has nothing to dereference. At equal power
    // the ally takes the fight.
    return strongest != allies.end() && powerOf(*strongest) >= troopPower(guard) ? &*strongest : nullptr;
}

FightOutcome fightForCity(Game& game, const Value& raid, Value& reply) {
    const Value guard = homeGuard(game);
    Value* ally = championOf(game, guard);
    if (!ally) {
        const auto outcome = defendWith(game, raid, guard, reply, Battlefield::ownCity);
        // Only the home guard's losses are also taken off the counts in TbDiscipleData; gatherers
        // who fight through defendWith do not pass here.
        for (const auto& [type, lost] : outcome.defender.losses.fields()) {
            add(requireRow(game.data["TbDiscipleData"], {{"DiscipleType", type}})["Count"], -lost.asNumber());
        }
        return outcome;
    }
    const Fighter garrison{.armys = troopsOf(*ally), .name = (*ally)["Name"].asText(), .level = (*ally)["Lv"].asInt()};
    const auto outcome = defend(game, raid, garrison, reply);
    // The ally fights in place of the guard, so the player loses no troops. A garrison that is
    // wiped out leaves the list, and the client gets its FightId without troops.
    Value& left = reply["FriendArmyInfo"] = {{"FightId", (*ally)["Id"]}};
    if (headCount(outcome.defender.survivors) > 0) {
        setTroops(*ally, outcome.defender.survivors);
        setTroops(left, outcome.defender.survivors);
    } else {
        removeRows(game.data["FriendFightList"], pick(*ally, {"Id"}));
    }
    return outcome;
}

/// A standing beast takes the blow for the gate, and its fall buys the city a time of peace.
void batterGate(Game& game) {
    auto& gates = game.data["TbCityGate"]["GateList"].editItems();
    // The blow falls on the last gate still standing. With 5, 1 and 0 left, the third is skipped
    // and the second drops to 0: it stays broken until peaceEnd, and the city has peace for the
    // same time. If the first gate falls, the city falls instead.
    for (auto id = std::ssize(gates); id >= 1; --id) {
        auto& entry = gates[id - 1].editItems();
        if (entry.at(0).asInt() <= 0) continue;
        add(entry.at(0), -1);
        if (entry.at(0).asInt() > 0) return;
        if (id == 1) return game.schedule(0, "cityFalls");
        const auto peaceEnd = game.timeIn(tableRow("TcCityGate", {{"Id", id}})["Broken"].asInt());
        entry = {0, peaceEnd};
        game.data["TbRoleBuff"]["WarProtectEndTime"] = peaceEnd;
        return;
    }
}

Result raidCity(Game& game, const Value& raid, Value& reply) {
    // Checked on arrival, because peace may have begun while the raid was on its way.
    if (game.secondsUntil(game.data.get("TbRoleBuff")["WarProtectEndTime"]) > 0) {
        retreat(game, raid);
        return turnedBack;
    }
    const auto outcome = fightForCity(game, raid, reply);
    if (headCount(outcome.attacker.survivors) > 0) retreat(game, raid);
    if (outcome.attackerWon) {
        // The plunder is bounded by what the surviving raiders can carry, not by the army that set
        // out.
        chargeResources(game, plunder(exposedResources(game), loadOf(outcome.attacker.survivors)));
        batterGate(game);
    }
    game.role("FireEndTime") = outcome.attackerWon ? game.timeIn(burningTime) : "None";
    // Filled in after the plunder and the blow to the gate, so that the client gets the stocks and
    // gates as they now are.
    merge(reply, {{"ResNumList", resources(game)},
                  {"TbCityGate", game.data["TbCityGate"]},
                  {"FireEndTime", game.role("FireEndTime")}});
    // The client shows the plunder only when the battle is seen to end.
    game.sendsCommonFields = false;
    return cityBattle;
}

Result raidGatherers(Game& game, const Value& raid, Value& march, Value& reply) {
    const auto outcome = defendWith(game, raid, troopsOf(march), reply);
    const int x = raid["EX"].asInt();
    const int y = raid["EY"].asInt();
    merge(reply, {{"SelfFightRecordId", march["Id"]}, {"NewArmy", outcome.defender.survivors}});
    setTroops(march, outcome.defender.survivors);
    // Survivors decide here, not the winner: gatherers who lose but still have men keep the mine.
    // Only when none are left is the march disbanded and the mine passed to the raider.
    if (headCount(outcome.defender.survivors) == 0) {
        disband(game, march);
        dropRaidsOn(game, x, y);
        occupyMine(game, raid);
        return fieldBattle;
    }
    if (headCount(outcome.attacker.survivors) > 0) retreat(game, raid);
    // Fewer hands carry less, so they are done sooner.
    march["EndTime"] = march["StartTime"];
    // Reckons the gathering anew with the troops left, so NewEndTime must be read after it.
    startGathering(game, march, pointAt(game, x, y));
    reply["NewEndTime"] = march["EndTime"];
    return fieldBattle;
}

// No battle is fought, so the raider loses nothing and always goes home. The durability is copied
// to the reply before a tower at 0 is removed.
Result raidTower(Game& game, const Value& raid, Value& tower, Value& reply) {
    tower["Durable"] = durabilityAfterStorm(tower);
    reply["Durable"] = tower["Durable"];
    reply["BattleShortReport"] = reportOn(game, raid, TOWER_FIGHT_REPORT, {{"IsWinner", 0}});
    if (tower["Durable"].asInt() == 0) removeRows(game.data["TbWatchTower"], pick(tower, {"Id"}));
    retreat(game, raid);
    return towerBattle;
}

Result settle(Game& game, const Value& raid, Value& reply) {
    if (hasStatus(raid, {GO_SPY})) {
        merge(reply, reportOn(game, raid, BE_SPY_REPORT));
        return spied;
    }
    const Value tile{{"X", raid["EX"]}, {"Y", raid["EY"]}};
    // The target is found by what stands on the tile now, not by what the raid set out for: first
    // the city, then gatherers, then a tower. If none of these is there, the result is gone.
    if (matches(lordOf(game, game.roleId()), tile)) return raidCity(game, raid, reply);
    if (Value* march = findGatherer(game, tile["X"], tile["Y"])) return raidGatherers(game, raid, *march, reply);
    if (Value* tower = findRow(game.data["TbWatchTower"], tile)) return raidTower(game, raid, *tower, reply);
    return gone;
}

}  // namespace

// Both take {Rid, X, Y, Seconds}, and a raid the {Percent} of the neighbour's army. By default 铁无双 heads for the
// city.
JOB("neighbourSpies") {
    launch(game, request, GO_SPY);
}

JOB("neighbourAttacks") {
    launch(game, request, MARCH);
}

ACTION(10713) {
    const Value* listed = findRow(game.data.get("EnemyFightList"), {{"Id", request["FightRecordId"]}});
    if (!listed) refuse("", gone);
    // A copy, because the row is removed before settle runs and the raid is needed until the end.
    const Value raid = *listed;
    // A raid that is still under way stays listed, so the client can ask again once it has
    // arrived.
    if (game.secondsUntil(raid["ET"]) > 0) refuse("", notYet);
    // Removed before it is settled, so the same raid cannot be fought twice.
    removeRows(game.data["EnemyFightList"], pick(raid, {"Id"}));
    const Result result = settle(game, raid, reply);
    reply["Stat"] = int{result};
}
