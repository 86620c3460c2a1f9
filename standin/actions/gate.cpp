// The gate and its guardian beasts, and the rebuilding of a fallen city.
#include <algorithm>

#include "standin/actions.h"
#include "standin/marches.h"
#include "standin/speedUps.h"
#include "standin/worldMap.h"

using namespace standin;

namespace {

// The order carries meaning: action 10134 tests for ruins or higher and so accepts both ruins and
// exile.
enum Status { normal, broken, ruins, exile };

constexpr int gateId = 1;
// Kept in the durability slot of a beast that must be rebuilt. It differs from 0, which
// requireGate turns into this value once the time in the entry has run out.
constexpr int destroyed = -1;
constexpr int cityStatusPush = 10111;

const Value& gateRow(int id) {
    return tableRow("TcCityGate", {{"Id", id}});
}

// Entry 0 is the gate with id 1 and the beasts follow in order of id, so the length of the list
// also tells how many are unlocked.
Value::List& gates(Game& game) {
    return game.data["TbCityGate"]["GateList"].editItems();
}

// BrokenGate holds the status, followed by a time after a fall. The time is not looked at here, so
// its passing alone does not change the status.
int cityStatus(Game& game) {
    return game.data.get("TbCityGate")["BrokenGate"].at(0).asInt();
}

/// The entry [durability, time], brought up to the present.
Value& requireGate(Game& game, int id) {
    require(id >= gateId && id <= std::ssize(gates(game)), "守护兽尚未解锁");
    Value& entry = gates(game)[id - 1];
    // Text in the second slot means that a wait is running. Once it is over the entry is rewritten
    // without it: a beast at [-1, time] becomes [Durable], one at [0, time] becomes [-1], and
    // other durabilities stay as they are. Callers can therefore take a remaining text as a wait
    // that is not yet over.
    if (entry.at(1).isText() && game.secondsUntil(entry.at(1)) <= 0) {
        const int durability = entry.at(0).asInt();
        const bool hasFallen = id != gateId && durability == 0;
        entry = Value::list({durability == destroyed ? gateRow(id)["Durable"].asInt()
                             : hasFallen             ? destroyed
                                                     : durability});
    }
    return entry;
}

// Any value but 0 counts, so restoreCity also finds the upgrades that cityFalls halted with -1.
void forEachUpgrade(Game& game, const std::function<void(Value&)>& visit) {
    for (const char* list : {"TbHomeBuilding", "TbResourceBuilding"}) {
        for (Value& building : game.data[list].editItems()) {
            if (building["IsDoingUpgrade"].asInt() != 0) visit(building);
        }
    }
}

/// Makes the gate whole, and lets every queue go on from where it stood still.
void restoreCity(Game& game, Value& reply) {
    // A past moment gives negative seconds, hence the minus sign. A city that fell 600 seconds ago
    // yields a pause of 600, and each end time moves back by as much, so the work has as long left
    // as when the city fell.
    const Value& since = game.hidden.get("CityFellTime");
    // The client resumes its upgrades only for a positive span.
    const Seconds pause = std::max<Seconds>(since.isText() ? -game.secondsUntil(since) : 0, 1);
    const auto postpone = [&](Value& time) { time = dateText(dateSeconds(time) + pause); };
    forEachUpgrade(game, [&](Value& building) {
        postpone(building["UpgradeEndTime"]);
        building["IsDoingUpgrade"] = 1;
    });
    // Recruits, research and cures have no halted mark like that of buildings; moving their end
    // times is all they need.
    for (const Value& position : env("RecruitBuildingPos").items()) {
        for (Value& batch : game.data["TbDiscipleQueueData"][position.asText()].editItems()) postpone(batch["EndTime"]);
    }
    if (Value* study = findRow(game.data["TbTech"], {{"IsDoingUpgrade", 1}})) postpone((*study)["UpgradeEndTime"]);
    // finishCure leaves an empty map behind, so a missing EndTime means that there is no cure to
    // postpone.
    if (Value& cure = game.data["TbDiscipleCureQueue"]; cure.has("EndTime")) postpone(cure["EndTime"]);

    requireGate(game, gateId) = Value::list({gateRow(gateId)["Durable"]});
    game.data["TbCityGate"]["BrokenGate"] = Value::list({int{normal}});
    // cityFalls sets this time only as a default. Were it kept, the next pause would be counted
    // from the old fall.
    game.hidden["CityFellTime"] = Value();
    reply["PauseTime"] = pause;
}

/// To the first open land on a line that leads away from the old place.
void moveCity(Game& game, Value& reply) {
    constexpr int nearest = 12;
    constexpr int farthest = 200;
    constexpr int middle = 300;
    const int x = game.role("X").asInt();
    const int y = game.role("Y").asInt();
    // Only X changes. From x = 100 it tries 112, 113 and so on up to 299; from x = 450 it tries
    // 438 down to 251. Heading across the middle keeps the search from running towards the nearer
    // edge.
    for (int distance = nearest; distance < farthest; ++distance) {
        const int newX = x < middle ? x + distance : x - distance;
        if (!isOpenLand(game, newX, y)) continue;
        game.role("X") = newX;
        reply["UpdateFields"] = {{"X", newX}, {"Y", y}};
        return;
    }
    refuse("没有可供重建的空地");
}

/// Only the wounded follow their lord into exile.
void banish(Game& game, Value& reply) {
    // Moving comes first because it can be refused, and then no guards or recruits have been lost
    // yet.
    moveCity(game, reply);
    reply["HurtStat"] = Value::map();
    for (Value& guards : game.data["TbDiscipleData"].editItems()) {
        // RepairCount is left alone, so the wounded can still be cured, and the reply lists just
        // the types that have some.
        merge(guards, {{"Count", 0}, {"Total", 0}});
        if (guards["RepairCount"].asInt() > 0)
            reply["HurtStat"][guards["DiscipleType"].asText()] = guards["RepairCount"];
    }
    game.data["TbDiscipleQueueData"] = Value::map();
}

}  // namespace

/// The city falls to {Status}: broken, ruins or exile.
JOB("cityFalls") {
    const int status = request["Status"].asInt(broken);
    // Ruins and exile share one waiting time; a broken gate takes its own from the table.
    const Value& span = status == broken ? gateRow(gateId)["Broken"] : env("RuinsWaitTime");
    const Value state = Value::list({status, game.timeIn(span.asInt())});
    game.data["TbCityGate"]["BrokenGate"] = state;
    requireGate(game, gateId).editItems().at(0) = 0;
    // The mark -1 halts an upgrade without forgetting it, and restoreCity sets it back to 1.
    if (status == broken) forEachUpgrade(game, [](Value& building) { building["IsDoingUpgrade"] = -1; });
    // A city that sinks from broken to ruins keeps the time of its first fall, so the later pause
    // covers the whole span.
    setDefault(game.hidden["CityFellTime"], game.timeIn());
    game.push(cityStatusPush,
              {{"BrokenGate", state}, {"FightRecords", status == broken ? recallGatherers(game) : Value()}});
}

ACTION(10130) {
    const int id = request["GateId"].asInt();
    const Value& beast = gateRow(id);
    // With the gate and one beast in the list, its size is 2 and only id 3 can be unlocked next.
    require(id == std::ssize(gates(game)) + 1, "请按顺序解锁守护兽");
    // The second UnLock entry holds the level needed, the first the price in ingots. The level is
    // checked before anything is charged.
    require(homeLevel(game) >= beast["UnLock"].at(1).at(1).asInt(), "正殿等级不足");
    reply["GameGold"] = chargeIngots(game, beast["UnLock"].at(0).at(1).asInt());
    gates(game).push_back(Value::list({beast["Durable"]}));
    reply["GateList"] = game.data["TbCityGate"]["GateList"];
}

ACTION(10131) {
    const int id = request["GateId"].asInt();
    const int points = request["Durable"].asInt();
    Value& entry = requireGate(game, id);
    const int durability = entry.at(0).asInt();
    // A beast at 0 or -1 cannot be repaired point by point; once destroyed it goes through the
    // rebuilding actions.
    require(cityStatus(game) == normal && durability > 0, "当前状态无法修复");
    // Repair may fill the gap but not exceed it: at 700 of 1000 points, 1 to 300 are accepted.
    require(points > 0 && points <= gateRow(id)["Durable"].asInt() - durability, "修复的耐久有误");
    const Value& item = gateRow(id)["RepairCost"].at(0);
    chargeItem(game, item.at(0).asInt(), item.at(1).asInt(), points);
    entry = Value::list({durability + points});
}

ACTION(10132) {
    const int id = request["GateId"].asInt();
    Value& entry = requireGate(game, id);
    if (id == gateId) {
        require(cityStatus(game) == broken, "门楼无需抢修");
        // requireGate has already dropped a wait that is over, so any text here is a cooldown
        // still running.
        require(!entry.at(1).isText(), "抢修冷却中");
        return restoreCity(game, reply);
    }
    require(entry.at(0).asInt() == destroyed && !entry.at(1).isText(), "守护兽无需重建");
    chargeResources(game, gateRow(id)["ReBuildCost"]);
    reply["EndTime"] = game.timeIn(gateRow(id)["ReBuildCD"].asInt());
    // The beast stays destroyed while the time runs. The first requireGate after that gives it
    // full durability, so no further action has to complete the work.
    entry = Value::list({destroyed, reply["EndTime"]});
}

ACTION(10133) {
    const int id = request["GateId"].asInt();
    Value& entry = requireGate(game, id);
    if (id == gateId) {
        require(cityStatus(game) == broken, "门楼无需抢修");
        // Ingots buy off the cooldown, which is why the entry's time is not checked here as it is
        // in 10132.
        reply["GameGold"] = chargeIngots(game, env("SpeedRebuildGate").asInt());
        return restoreCity(game, reply);
    }
    require(entry.at(0).asInt() == destroyed && entry.at(1).isText(), "守护兽不在重建中");
    reply["GameGold"] = chargeMinutesLeft(game, entry.at(1));
    entry = Value::list({gateRow(id)["Durable"]});
}

ACTION(10134) {
    require(cityStatus(game) >= ruins, "主城无需重建");
    // Flag 1 pays to rebuild on the spot; any other value moves the city and costs the guards who
    // are not wounded.
    if (request["Flag"].asInt() == 1) {
        reply["GameGold"] = chargeIngots(game, env("RuinRebuildCity").asInt());
    } else {
        banish(game, reply);
    }
    // This follows banish, so a refused move leaves the city fallen and the emptied recruit queues
    // have nothing to postpone.
    restoreCity(game, reply);
    reply["TbCityGate"] = game.data["TbCityGate"];
}

ACTION(10135) {
    require(cityStatus(game) == exile, "主城无需重建");
    banish(game, reply);
    restoreCity(game, reply);
    reply["TbCityGate"] = game.data["TbCityGate"];
}
