// The dungeons of the forts: an instance on one of the five layouts, with outlaw strongholds that march on the own one,
// attacks and spies settled when the client asks after them, reports, and the end pushed once the outlaws are gone.
#include <cmath>

#include "core/enums/march.h"
#include "standin/actions.h"
#include "standin/fight.h"
#include "standin/muster.h"
#include "standin/troops.h"

using namespace standin;

namespace {

// Half an hour, which becomes DungeonEndTime. After that setOut refuses new marches, while those
// already out can still be settled.
constexpr Seconds timeLimit = 1800;

Value stronghold(const char* id, const char* name, int x, int y, const Value& troops) {
    Value npc{{"Id", id},   {"Name", name},   {"X", x},       {"Y", y},
              {"Level", 5}, {"ImageType", 1}, {"ImageId", 3}, {"DiscipleData", troops}};
    // DiscipleNum holds the sum over all types: 1000 and 1000 make 2000 for the own stronghold.
    // Whoever changes DiscipleData by losses must change the sum as well.
    for (const auto& [type, number] : troops.fields()) add(npc["DiscipleNum"], number.asNumber());
    return npc;
}

constexpr int finishedPush = 10401;
// The most reports that one page holds, whatever NeedShowNum asks for.
constexpr int pageLimit = 50;
/// The outlaws' march on the own stronghold, after the instance opens.
constexpr Seconds raidDelay = 240;
constexpr int layoutCount = 5;

// The totals follow from the garrisons: 600 and 300 outlaws make 900, which is also the
// KillArmyNum to win, and 2000 own men with 300 allies make 2300. Changing a garrison here
// therefore adjusts the goal too.
Value newInstance(Game& game, int cfgId) {
    Value own = stronghold("own", "营地", 8, 9, {{"1", 1000}, {"3", 1000}});
    own["Leadership"] = 500;
    const Value enemy = stronghold("enemy-1", "黑风寨", 12, 9, {{"1001", 600}});
    const Value outpost = stronghold("enemy-2", "前哨", 11, 13, {{"1002", 300}});
    const Value ally = stronghold("friend-1", "义军营", 8, 12, {{"2", 300}});
    // The coordinates repeat those of enemy-1 and of the own stronghold's row and column, so
    // moving either stronghold means changing them here too.
    const Value raid{{"Id", game.newId("raid")},
                     {"SX", 12},
                     {"SY", 9},
                     {"EX", 8},
                     {"EY", 9},
                     {"ST", game.timeIn()},
                     {"ET", game.timeIn(raidDelay)},
                     {"Status", enums::fightStatus::DUNGEON_MARCH_NPC}};
    // MapStyle runs through the five layouts and starts again: CfgId 5 gives 5 and CfgId 6 gives
    // 1.
    return {
        {"DungeonId", game.newId("dungeon")},
        {"CfgId", cfgId},
        {"MapStyle", (cfgId - 1) % layoutCount + 1},
        {"DungeonStartTime", game.timeIn()},
        {"DungeonEndTime", game.timeIn(timeLimit)},
        {"OutArmyNum", 2},
        {"WinCdt", {{"Condition", {{"KillArmyNum", enemy["DiscipleNum"].asInt() + outpost["DiscipleNum"].asInt()}}}}},
        {"FriendArmyTotalNum", own["DiscipleNum"].asInt() + ally["DiscipleNum"].asInt()},
        {"EnemyArmyTotalNum", enemy["DiscipleNum"].asInt() + outpost["DiscipleNum"].asInt()},
        {"DeadEnemies", 0},
        {"FightRecordList", Value::list()},
        {"SpyRecordList", Value::list()},
        {"DungeonEnemyFightRecord", Value::list({raid})},
        {"FightReports", Value::list()},
        {"SpyReports", Value::list()},
        {"SelfNpcData", own},
        {"NpcData", Value::list({enemy, outpost})},
        {"FriendNpcData", Value::list({ally})}};
}

// Returns the stored instance, not a copy, so changes made through it last. The reference ends
// when Dungeon is erased from the hidden data.
Value& requireInstance(Game& game) {
    require(game.hidden.has("Dungeon"), "副本未开启");
    return game.hidden["Dungeon"];
}

/// A march from the own stronghold to the request's target, timed by two settings.
Value setOut(Game& game, const Value& request, const char* baseTime, const char* timePerTile) {
    // Changes nothing in the instance: the caller adds a status and puts the march in its list. A
    // refusal here thus leaves troops and queue as they were.
    Value& instance = requireInstance(game);
    require(game.secondsUntil(instance["DungeonEndTime"]) > 0, "副本已结束");
    // Spies and armies share the limit of two. A march on its way home still holds its place until
    // the client settles its return.
    const auto marchesOut = instance["FightRecordList"].size() + instance["SpyRecordList"].size();
    // Compares an unsigned size with a signed limit without converting either, so a negative limit
    // would not turn into a huge one.
    require(std::cmp_less(marchesOut, instance["OutArmyNum"].asInt()), "出征队列已满");
    const Value& own = instance["SelfNpcData"];
    const Value& target = requireRow(instance["NpcData"], {{"Id", request["NpcId"]}}, "目标不存在");
    // The straight distance: from (8, 9) it is 4 tiles to (12, 9), and 5 to (11, 13), which lies 3
    // across and 4 down.
    const double tiles =
        std::hypot(target["X"].asNumber() - own["X"].asNumber(), target["Y"].asNumber() - own["Y"].asNumber());
    // Rounded up to whole seconds. With a base of 10 and 1.5 for each tile, 5 tiles take 17.5 and
    // so 18 seconds.
    const auto span = static_cast<Seconds>(std::ceil(env(baseTime).asNumber() + tiles * env(timePerTile).asNumber()));
    // The target is kept by its coordinates, and 11314 and 11315 find the stronghold again by
    // them, so no two outlaw strongholds may share a tile.
    return {{"Id", game.newId("march")},
            {"TargetX", target["X"]},
            {"TargetY", target["Y"]},
            {"StartTime", game.timeIn()},
            {"EndTime", game.timeIn(span)}};
}

}  // namespace

// The entries start without a DungeonId. 11301 adds one while the dungeon is open, and each way of
// ending it takes the id off again.
ON_LOAD {
    setDefault(game.data["DungeonList"],
               Value::list({{{"CfgId", 1}, {"FortId", 1}, {"Desc", "攻破黑风寨，剿灭寨中匪众。"}},
                            {{"CfgId", 2}, {"FortId", 2}, {"Desc", "闯入兽王寨，擒下驱兽的寨主。"}},
                            {{"CfgId", 3}, {"FortId", 3}, {"Desc", "荡平恶狼谷，还商道一个太平。"}},
                            {{"CfgId", 4}, {"FortId", 4}, {"Desc", "烧尽毒蜂寨的蜂巢，解救被困的药农。"}},
                            {{"CfgId", 5}, {"FortId", 5}, {"Desc", "攻上狮虎山，击败结义的两位当家。"}}}));
}

ACTION(11301) {
    Value& entry = requireRow(game.data["DungeonList"], {{"CfgId", request["DungeonCfgId"]}}, "副本不存在");
    // One dungeon runs at a time. A cleared one also blocks the next until 11304 erases its
    // instance.
    require(!game.hidden.has("Dungeon"), "已有副本正在进行");
    game.hidden["Dungeon"] = newInstance(game, request["DungeonCfgId"].asInt());
    // Ties the list entry to the instance; the handlers that end the dungeon find the entry by
    // this id.
    entry["DungeonId"] = game.hidden["Dungeon"]["DungeonId"];
    merge(reply, game.hidden["Dungeon"]);
}

ACTION(11302) {
    require(matches(requireInstance(game), pick(request, {"DungeonId"})), "副本未开启");
    merge(reply, requireInstance(game));
}

ACTION(11303) {
    Value& instance = requireInstance(game);
    // DeadEnemies counts towards the KillArmyNum of the instance's WinCdt, 900 with the present
    // garrisons.
    merge(reply, {{"Type", 1},
                  {"Desc", "击溃寨中匪众，夺回被占的山道。"},
                  {"Progress", {{"KillArmyNum", instance["DeadEnemies"]}}}});
}

ACTION(11304) {
    Value& instance = requireInstance(game);
    require(matches(instance, pick(request, {"DungeonId"})), "副本未开启");
    // There may be no such entry, as finishIfCleared has already taken the id off a dungeon that
    // was won. The entry must be looked up before the instance, which holds the id, is erased.
    if (Value* entry = findRow(game.data["DungeonList"], {{"DungeonId", instance["DungeonId"]}})) {
        entry->erase("DungeonId");
    }
    game.hidden.erase("Dungeon");
}

ACTION(11306) {
    reply["DiscipleData"] =
        requireRow(requireInstance(game)["FriendNpcData"], {{"Id", request["NpcId"]}})["DiscipleData"];
}

ACTION(11311) {
    Value spy = setOut(game, request, "DungeonSpyMoveTimeBaseNpc", "DungeonSpyMoveUnitTimeNpc");
    spy["Status"] = enums::fightStatus::DUNGEON_GO_SPY;
    // Stored before the reply is made, so the spy takes up one of the two places from now on.
    requireInstance(game)["SpyRecordList"].push(spy);
    merge(reply, {{"SpyRecordId", spy["Id"]}, {"EndTime", spy["EndTime"]}});
}

ACTION(11312) {
    // Time limit, queue and target are checked before any troops are mustered.
    Value march = setOut(game, request, "DungeonMoveTimeBaseNpc", "DungeonMoveUnitTimeNpc");
    march["Status"] = enums::fightStatus::DUNGEON_MARCH_NPC;
    // For each type the callback yields the stored number in the own stronghold, by reference, so
    // the muster works on the real garrison and not on a copy.
    musterSlots(decoded(request["ArmyEmbattle"]), march, [&](const Value& type) -> Value& {
        return requireInstance(game)["SelfNpcData"]["DiscipleData"][type.asText()];
    });
    requireInstance(game)["FightRecordList"].push(march);
    merge(reply, {{"FightId", march["Id"]}, {"EndTime", march["EndTime"]}, {"ResponseId", 0}});
}

namespace {

/// The march of that id whose time is up, or the answer that it is not there yet.
Value& arrivedMarch(Game& game, const char* list, const Value& id, int notYet) {
    // The code relies on refuse not returning: the row is dereferenced right after the test for a
    // missing one.
    Value* march = findRow(requireInstance(game)[list], {{"Id", id}});
    if (!march) refuse("部队不存在");
    // The end must have passed; in its very second the march still counts as under way. The
    // refusal carries notYet, which is 2 for an attack and 1 for spies and homecomings.
    if (game.secondsUntil((*march)["EndTime"]) >= 0) refuse("", notYet);
    return *march;
}

// Rebuilds the list without the march. A reference obtained from arrivedMarch must not be used
// afterwards, so callers read what they need first.
void removeMarch(Game& game, const char* list, const Value& id) {
    Value& marches = requireInstance(game)[list];
    Value kept = Value::list();
    for (const Value& march : marches.items()) {
        if (march["Id"] != id) kept.push(march);
    }
    marches = kept;
}

// Types without men get no slot, and positions are given only to those that do. With 0 of type
// 1001 and 300 of type 1002 the army is one slot of 300 at position 1.
Value armyOfStronghold(const Value& npc) {
    Value slots = Value::list();
    int pos = 1;
    for (const auto& [type, number] : npc["DiscipleData"].fields()) {
        if (number.asInt64() > 0) slots.push({{"type", std::stoi(type)}, {"num", number}, {"pos", pos++}});
    }
    return slots;
}

// Takes the losses from the single type and from the sum alike, since finishIfCleared looks at the
// sum alone.
void strikeFromStronghold(Value& npc, const Value& losses) {
    for (const auto& [type, number] : losses.fields()) {
        add(npc["DiscipleData"][type], -number.asNumber());
        add(npc["DiscipleNum"], -number.asNumber());
    }
}

/// Newest first, from after the last one that the client holds.
Value pageOf(const Value& reports, const Value& request) {
    // Reports are stored oldest first and read from the back. Of reports 1 to 5, with 4 as
    // LastReportId and 2 wanted, the page holds 3 and 2.
    Value page = Value::list();
    bool isAfter = !request.has("LastReportId");
    const int wanted = std::min(request["NeedShowNum"].asInt(), pageLimit);
    // The index is unsigned, so it is tested before it is lowered. An empty list gives no round at
    // all.
    for (std::size_t index = reports.size(); index-- > 0;) {
        const Value& report = reports.at(index);
        if (isAfter && std::cmp_less(page.size(), wanted)) page.push(report);
        // Tested after the push, so the report that the client already holds is not sent again. An
        // id that is not in the list leaves the page empty.
        if (matches(report, {{"Id", request["LastReportId"]}})) isAfter = true;
    }
    return page;
}

// One stronghold with men left is enough to go on. Once all are empty the list entry loses its id
// and the client is told, but the instance stays, so that marches can still come home and reports
// be read.
void finishIfCleared(Game& game) {
    Value& instance = requireInstance(game);
    for (const Value& npc : instance["NpcData"].items()) {
        if (npc["DiscipleNum"].asInt64() > 0) return;
    }
    if (Value* entry = findRow(game.data["DungeonList"], {{"DungeonId", instance["DungeonId"]}})) {
        entry->erase("DungeonId");
    }
    game.push(finishedPush, {{"DungeonId", instance["DungeonId"]}, {"IsPass", 1}, {"Name", "黑风寨"}});
}

}  // namespace

ACTION(11314) {
    Value& spy = arrivedMarch(game, "SpyRecordList", request["SpyRecordId"], 1);
    Value& instance = requireInstance(game);
    const Value& target = requireRow(instance["NpcData"], {{"X", spy["TargetX"]}, {"Y", spy["TargetY"]}});
    // Taken at the moment the client asks, so the report shows the garrison as it is then, with
    // the losses of earlier attacks.
    const Value report{{"Id", game.newId("spyReport")},
                       {"TargetName", target["Name"]},
                       {"TargetLevel", target["Level"]},
                       {"TargetX", target["X"]},
                       {"TargetY", target["Y"]},
                       {"ReportTime", game.timeIn()},
                       {"DiscipleData", target["DiscipleData"]},
                       {"ArmyInfo", armyOfStronghold(target)}};
    instance["SpyReports"].push(report);
    // The way back lasts as long as the way out. It has to be worked out before the merge
    // overwrites both times.
    const Seconds back = dateSeconds(spy["EndTime"]) - dateSeconds(spy["StartTime"]);
    // The return starts at the arrival, but its end counts from now. A spy out for 40 seconds is
    // back 40 seconds after the client asks, however late that is; the least is one second.
    merge(spy, {{"Status", enums::fightStatus::DUNGEON_SPY_RETURN},
                {"StartTime", spy["EndTime"]},
                {"EndTime", game.timeIn(std::max<Seconds>(1, back))}});
    merge(reply, {{"EndTime", spy["EndTime"]}, {"SpyShortReport", report}});
}

ACTION(11316) {
    // Called for its checks alone: an unknown spy or one still under way is refused before the
    // removal.
    arrivedMarch(game, "SpyRecordList", request["SpyRecordId"], 1);
    removeMarch(game, "SpyRecordList", request["SpyRecordId"]);
}

ACTION(11315) {
    Value& march = arrivedMarch(game, "FightRecordList", request["FightId"], 2);
    // A returning army stays in the same list with an end time of its own. Without this test it
    // could strike a second time once that had passed.
    require(march["Status"].asInt() == static_cast<int>(enums::fightStatus::DUNGEON_MARCH_NPC), "部队不在进攻途中");
    Value& instance = requireInstance(game);
    Value& target = requireRow(instance["NpcData"], {{"X", march["TargetX"]}, {"Y", march["TargetY"]}});
    // The army as it set out, read before setTroops puts the survivors in its place.
    const Value army = slotsOf(march["ArmyTypeList"], march["ArmyNumList"]);
    const FightOutcome outcome =
        fight(game, lordWith(game, army), Fighter{.armys = armyOfStronghold(target), .name = target["Name"].asText()});
    strikeFromStronghold(target, outcome.defender.losses);
    // Own losses are the heads sent less the heads left: 500 sent and 420 surviving make 80.
    const auto ownDead = headCount(army) - headCount(outcome.attacker.survivors);
    std::int64_t enemyDead = 0;
    for (const auto& [type, number] : outcome.defender.losses.fields()) enemyDead += number.asInt64();
    add(instance["DeadEnemies"], static_cast<double>(enemyDead));
    add(instance["DeadOwn"], static_cast<double>(ownDead));
    // What is left follows from the totals and the dead so far, so both sums must be raised first.
    // With 250 of 900 outlaws dead, 650 remain.
    instance["EnemyArmyRestNum"] = instance["EnemyArmyTotalNum"].asInt64() - instance["DeadEnemies"].asInt64();
    instance["FriendArmyRestNum"] = instance["FriendArmyTotalNum"].asInt64() - instance["DeadOwn"].asInt64();
    add(instance["SelfNpcData"]["DeadArmyNum"], static_cast<double>(ownDead));
    const Value report{{"Id", game.newId("fightReport")},
                       {"TargetName", target["Name"]},
                       {"TargetLevel", target["Level"]},
                       {"ADeadNum", ownDead},
                       {"DDeadNum", enemyDead},
                       {"HistoryId", outcome.historyId},
                       {"IsAttacker", 1},
                       {"IsWinner", outcome.attackerWon ? 1 : 0},
                       {"ReportTime", game.timeIn()},
                       {"Rewards", ""}};
    instance["FightReports"].push(report);
    // As with the spies, the way home takes as long as the way out and is measured before the
    // times change.
    const Seconds way = dateSeconds(march["EndTime"]) - dateSeconds(march["StartTime"]);
    merge(march, {{"Status", enums::fightStatus::DUNGEON_RETURN},
                  {"StartTime", march["EndTime"]},
                  {"EndTime", game.timeIn(std::max<Seconds>(1, way))}});
    // The survivors travel in the march itself, from which 11317 puts them back into the
    // stronghold.
    setTroops(march, outcome.attacker.survivors);
    merge(reply, {{"ReturnTime", march["EndTime"]},
                  {"Status", enums::fightStatus::DUNGEON_RETURN},
                  {"ReturnArmy", outcome.attacker.survivors},
                  {"BattleShortReport", report},
                  {"Rewards", ""}});
    // A lost attack has no way home to wait for: its march goes at once, which frees its place in
    // the queue, and Stat 1 tells the client.
    if (!outcome.attackerWon) {
        removeMarch(game, "FightRecordList", request["FightId"]);
        reply["Stat"] = 1;
    }
    // Comes after the losses have been struck off, since it judges by the strongholds' present
    // numbers.
    finishIfCleared(game);
}

ACTION(11317) {
    Value& march = arrivedMarch(game, "FightRecordList", request["FightId"], 1);
    Value& own = requireInstance(game)["SelfNpcData"];
    // Read before the march is removed, as both the garrison and the reply need it.
    const Value back = troopsOf(march);
    for (const auto& [type, number] : back.fields()) add(own["DiscipleData"][type], number.asNumber());
    reply["ReturnArmy"] = back;
    removeMarch(game, "FightRecordList", request["FightId"]);
}

ACTION(11331) {
    const Value& reports = requireInstance(game)["FightReports"];
    // ReportNum is the number of all reports, not of those on the page, so the client can tell
    // whether more follow.
    merge(reply, {{"ReportNum", static_cast<int>(reports.size())}, {"ReportList", pageOf(reports, request)}});
}

ACTION(11332) {
    const Value& reports = requireInstance(game)["SpyReports"];
    merge(reply, {{"ReportNum", static_cast<int>(reports.size())}, {"ReportList", pageOf(reports, request)}});
}

// The outlaws give up the dungeon; with `IsPass` 0 it is lost instead.
JOB("dungeonEnds") {
    Value& instance = requireInstance(game);
    // A request without IsPass counts as won.
    const int isPass = request.has("IsPass") ? request["IsPass"].asInt() : 1;
    if (Value* entry = findRow(game.data["DungeonList"], {{"DungeonId", instance["DungeonId"]}})) {
        entry->erase("DungeonId");
    }
    game.push(finishedPush, {{"DungeonId", instance["DungeonId"]}, {"IsPass", isPass}, {"Name", "黑风寨"}});
    // Erased last, because the list entry and the push above still take the id from the instance.
    game.hidden.erase("Dungeon");
}
