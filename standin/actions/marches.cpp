// The player's armies: setting off, hurrying, turning back, and the end of each step.
#include "standin/marches.h"

#include <algorithm>

#include "standin/actions.h"
#include "standin/muster.h"
#include "standin/reports.h"
#include "standin/speedUps.h"
#include "standin/worldMap.h"

using namespace standin;
using enum enums::fightStatus;
using enums::atkTargetType;

namespace {

// Goods types and ids as `chargeItem` takes them: `specialItem` and `speedItem` are types,
// `recallToken` an id.
constexpr int specialItem = 3;
constexpr int recallToken = 5;
constexpr int speedItem = 9;
constexpr int marchAcceleration = 6;
// The `ResType` whose yield goes to `GameGold` instead of the cargo.
constexpr int ingotResource = 6;

/// A refusal that the client takes for no outcome of an arrival or a return.
constexpr int noSuchStep = 99;
constexpr int broughtHome = 2;

// What an attack on each kind of point costs: a unit of stamina, the attacker's own protection,
// both or neither. A city takes both, a mine neither.
struct Target {
    const char* kind;
    atkTargetType type;
    bool takesStamina;
    bool endsProtection;
};

constexpr Target targets[] = {{"city", atkTargetType::ROLE, true, true},
                              {"mine", atkTargetType::RESOURCE, false, false},
                              {"monster", atkTargetType::MONSTER, true, false},
                              {"dynMonster", atkTargetType::DYN_MONSTER, true, false},
                              {"tower", atkTargetType::WATCH_TOWER, false, true}};

// The client chose its target from a map that may be out of date, so the point must still hold the
// same id and be of the type it named.
const Target& requireTarget(const Value& point, const Value& request) {
    const auto target = std::ranges::find(targets, point["Kind"].asText(), &Target::kind);
    require(target != std::end(targets) && point["Id"].asText() == request["TargetId"].asText(), "目标已消失");
    require(static_cast<int>(target->type) == request["TargetType"].asInt(), "目标类型有误");
    return *target;
}

// Refuses the player's own city, points that are no city, cities outside the alliance and those
// whose garrison is full.
void prepareGarrison(Game& game, const Value& city) {
    const bool isAlly = city["Id"].asText() != game.roleId() && isAllied(game, city["AllianceId"]);
    require(city["Kind"].asText() == "city" && isAlly, "只能驻防盟友的主城");
    require(city["ReachMaxDefendArmy"].asInt() == 0, "该主城的驻军已满");
}

// Checks everything that can forbid the attack before taking anything, so a refused attack costs
// neither stamina nor protection.
void prepareAttack(Game& game, const Value& point, const Target& target) {
    const auto truce = truceWith(game, point);
    require(truce.empty(), truce);
    require(!findGatherer(game, point["X"], point["Y"]), "已有部队在此采集");
    // A broken gate bars gathering alone; the other targets can still be attacked.
    const bool isCityWhole = game.data.get("TbCityGate")["BrokenGate"].at(0).asInt() == 0;
    require(isCityWhole || target.type != atkTargetType::RESOURCE, "破城状态，无法采集");
    if (target.takesStamina) chargeStamina(game, 1);
    // An end in the past switches the protection off at once.
    if (target.endsProtection) game.data["TbRoleBuff"]["WarProtectEndTime"] = game.timeIn(-10);
}

/// For the requests whose lowest codes are outcomes.
Value& requireStep(Game& game, const Value& request, std::initializer_list<enums::fightStatus> statuses) {
    Value* march = findRow(game.data["TbFightRecord"], {{"Id", request["FightId"]}});
    // A missing march and one in another status get the same refusal, under a code that cannot be
    // read as a result.
    if (!march || !hasStatus(*march, statuses)) refuse("部队状态已改变", noSuchStep);
    return *march;
}

// Pays out what the army carries, then disbands it. `march` is a copy, so its fields stay readable
// whatever becomes of its row in the meantime.
void comeHome(Game& game, const Value march, Value& reply) {
    Value cargo = Value::list();
    for (const char* field : resourceFields) cargo.push(march[std::string("Take") + field].asNumber());
    if (const auto gathered = march["Gathered"].asInt64(); gathered > 0) {
        const bool areIngots = march["ResType"].asInt() == ingotResource;
        // Resource types count from 1 and the cargo from 0, so type 3 goes to index 2. Ingots have
        // no place in the cargo and are gathered in the reply.
        add(areIngots ? reply["GameGold"] : cargo.editItems().at(march["ResType"].asInt() - 1), gathered);
        Value entry = pick(march, {"TargetName", "TargetType"});
        entry["Extra"] = {{"ResType", areIngots ? -1 : march["ResType"].asInt()}, {"Num", gathered}};
        merge(reply, {{"Stat", broughtHome},
                      {"FightResNumList", cargo},
                      {"BattleShortReport", fileReport(game, enums::reportType::COLLECT_REPORT, entry)}});
    }
    grantResources(game, cargo);
    // At this point the reply holds the ingots brought home, not the player's total.
    add(game.role("GameGold"), reply["GameGold"].asNumber());
    reply["AwardList"] = grantAll(game, march["Finds"]);
    reply["ResNumList"] = resources(game);
    reply["ReturnArmy"] = disband(game, march);
}

/// The way already covered shrinks with the rest, so that the army does not jump on the map.
void hurry(Game& game, const Value& request, Value& reply) {
    Value& march = requireMarchOrSpy(game, request);
    require(!hasStatus(march, {COLLECT, STAND_BY, DEFEND}), "部队已到达目标");
    // Asking for the march type too refuses speed-up items meant for other work.
    const Value& item =
        tableRow("TcItemAccelerate", {{"ItemId", request["ItemId"]}, {"AccelerateType", marchAcceleration}});
    chargeItem(game, speedItem, item["ItemId"].asInt());
    for (const char* field : {"StartTime", "EndTime"}) {
        // Start and end shrink towards now by the same share. With 100 s covered, 300 s left and a
        // reduction of 50, they become 50 s ago and 150 s ahead: a quarter of the way is still
        // covered.
        march[field] = game.timeIn(game.secondsUntil(march[field]) * (100 - item["ReduceSecond"].asInt()) / 100);
        reply[field] = march[field];
    }
}

/// The way home is timed as if it had begun at the target, so that the army turns where it stands.
void callBack(Game& game, const Value& request, Value& reply) {
    Value& march = requireMarchOrSpy(game, request);
    require(hasStatus(march, {MARCH, GO_DEFEND, GO_SPY}), "部队不在出战状态");
    chargeItem(game, specialItem, recallToken);
    // Swaps the way covered with the way left. After 40 s of a 100 s march the new start is 60 s
    // ago and the new end 40 s ahead. An overdue march counts as 0 s left. All values are worked
    // out from the old times before `merge` writes any.
    merge(march, {{"Status", hasStatus(march, {GO_SPY}) ? SPY_CALL_BACK : CALL_BACK},
                  {"StartTime", game.timeIn(-std::max<Seconds>(game.secondsUntil(march["EndTime"]), 0))},
                  {"EndTime", game.timeIn(-game.secondsUntil(march["StartTime"]))}});
    merge(reply, pick(march, {"StartTime", "EndTime"}));
}

void arriveForIngots(Game& game, const Value& request, Value& reply) {
    Value& march = requireStep(game, request, {MARCH});
    try {
        chargeMinutesLeft(game, march["EndTime"]);
    } catch (const Refusal& refusal) {
        // The refusal keeps its text but gets another code, because 0 and 1 are results of this
        // request.
        refuse(refusal.info, noSuchStep);
    }
    settleArrival(game, march, reply);
    // Success is a gathering begun or a battle won; it is answered as 0, anything else as 1.
    const bool hasSucceeded =
        reply["Stat"].asInt() == arrival::gathering || reply.get("BattleShortReport")["IsWinner"].asInt() == 1;
    merge(reply, {{"Stat", hasSucceeded ? 0 : 1}, {"GameGold", game.role("GameGold")}});
}

void returnForIngots(Game& game, const Value& request, Value& reply) {
    const Value& march = requireStep(game, request, {RETURN});
    chargeMinutesLeft(game, march["EndTime"]);
    comeHome(game, march, reply);
    // Overwrites what `comeHome` put there: the result becomes 0, and the ingots brought home give
    // way to the player's total.
    merge(reply, {{"Stat", 0}, {"GameGold", game.role("GameGold")}});
}

}  // namespace

ACTION(10704) {
    // The target is read from the world by its coordinates; the id and type in the request merely
    // have to agree with it.
    const Value point = pointAt(game, request["X"].asInt(), request["Y"].asInt());
    const Target& target = requireTarget(point, request);
    // An army that is to stay in a mine carries the flag too.
    const bool isGarrison = request["IsDefend"].asInt() == 1 && point["Kind"].asText() != "mine";
    requireFreeQueue(game);
    isGarrison ? prepareGarrison(game, point) : prepareAttack(game, point, target);

    Value march{{"Id", game.newId("march")},      {"Status", isGarrison ? GO_DEFEND : MARCH},
                {"IsDefend", isGarrison ? 1 : 0}, {"TargetId", point["Id"]},
                {"TargetType", target.type},      {"TargetX", point["X"]},
                {"TargetY", point["Y"]},          {"TargetName", nameOf(game, point)},
                {"TargetLv", levelOf(point)},     {"StartTime", game.timeIn()}};
    // Filled in separately, because `travelTime` works on the march with its target already set.
    march["EndTime"] = game.timeIn(travelTime(game, march));
    // Gives `musterSlots` the player's own `Count` for a guard type, by reference, and refuses a
    // type the player does not have.
    musterSlots(decoded(request["ArmyEmbattle"]), march, [&game](const Value& type) -> Value& {
        return requireRow(game.data["TbDiscipleData"], {{"DiscipleType", type}}, "侍卫不足")["Count"];
    });
    // Recorded after the muster, so an army refused for lack of guards leaves no march behind.
    game.data["TbFightRecord"].push(march);
    merge(reply, pick(march, {"EndTime", "TargetName", "TargetLv"}));
    reply["FightId"] = march["Id"];
}

ACTION(10705) {
    Value& march = requireMarch(game, request);
    require(hasStatus(march, {COLLECT, STAND_BY, DEFEND}), "部队无法召回");
    // A gathering army has a yield to settle first; one standing by or defending just turns home.
    if (hasStatus(march, {COLLECT})) {
        stopGathering(game, march);
    } else {
        sendHome(game, march);
    }
    dropRaidsOn(game, march["TargetX"], march["TargetY"]);
    // Read after the turn, so it is the arrival at home.
    reply["EndTime"] = march["EndTime"];
}

// With a `Status` these two spend an item; without one, ingots.
ACTION(10706) {
    (request.has("Status") ? hurry : arriveForIngots)(game, request, reply);
}

ACTION(10707) {
    (request.has("Status") ? callBack : returnForIngots)(game, request, reply);
}

// The army reaches its target. It must be due, and an early request is answered with the code
// `notYet`.
ACTION(10708) {
    Value& march = requireStep(game, request, {MARCH, GO_DEFEND});
    requireDue(game, march, arrival::notYet);
    settleArrival(game, march, reply);
}

ACTION(10709) {
    const Value& march = requireStep(game, request, {RETURN, CALL_BACK});
    requireDue(game, march);
    comeHome(game, march, reply);
}

// The regular end of gathering. Unlike a recall through 10705, it has to wait until the time is
// up.
ACTION(10716) {
    Value& march = requireStep(game, request, {COLLECT});
    requireDue(game, march);
    reply["RemainRes"] = stopGathering(game, march);
    reply["EndTime"] = march["EndTime"];
    dropRaidsOn(game, march["TargetX"], march["TargetY"]);
}
