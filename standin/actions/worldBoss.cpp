// A world boss, and the player's march to it and back. The next one comes `WorldBossComingTime` after the save begins
// or the last one leaves, at the start that `Hidden.WorldBoss.NextStart` keeps (a save may give a start already past,
// and meets the boss running); `job worldBossOpens` brings it now.
#include <array>

#include "core/enums/goods.h"
#include "core/enums/march.h"
#include "standin/actions.h"
#include "standin/fight.h"
#include "standin/goods.h"
#include "standin/lords.h"
#include "standin/marches.h"
#include "standin/muster.h"
#include "standin/troops.h"
#include "standin/worldMap.h"

using namespace standin;
using enum enums::fightStatus;

namespace {

constexpr Seconds duration = 2 * 3600;
constexpr Seconds marchTime = 60;
constexpr int life = 5'000'000;
// The neighbours who strike the boss: one of the rival alliance, and one of the player's.
constexpr const char* rivalRid = "neighbour-4";
constexpr const char* allyRid = "neighbour-1";

/// A neighbour at the boss: the power of his army there, how much life it takes an hour, and how the player's rank
/// list shows him.
struct Striker {
    const char* rid;
    std::int64_t power;
    std::int64_t hourly;
    int status;
};
constexpr std::array strikers{Striker{rivalRid, 42000, 288000, 3}, Striker{allyRid, 36000, 192000, 1}};
/// Before the player comes, the neighbours take no more than this share of the boss's life.
constexpr int mostTakenBeforePercent = 25;

Value ingots(int count) {
    return Value::list({Value::list({enums::goodsType::GAME_GOLD, 0, count})});
}

Value rankAwards() {
    return Value::list({{{"RankRange", Value::list({1, 1})}, {"AwardList", ingots(500)}},
                        {{"RankRange", Value::list({2, 10})}, {"AwardList", ingots(200)}}});
}

Value& requireBoss(Game& game, const Value& bossId) {
    for (auto& [id, activity] : game.data["TbBossActivity"].editFields()) {
        if (Value* boss = findRow(activity["Boss"], {{"Id", bossId}})) return *boss;
    }
    refuse("该魔王战已结束");
}

void turnBack(Game& game, Value& march, enums::fightStatus status) {
    merge(march, {{"Status", status}, {"StartTime", game.timeIn()}, {"EndTime", game.timeIn(marchTime)}});
}

/// A lord of the world at the boss, with the life that he has taken from it.
Value bossRival(Game& game, const Striker& striker, std::int64_t damage) {
    const Value lord = findLord(game, {{"Rid", striker.rid}});
    return {{"RoleGuid", lord["Rid"]},        {"Name", lord["NickName"]}, {"MasterId", lord["MasterId"]},
            {"Power", striker.power},         {"Damage", damage},         {"HomeLevel", lord["HomeLevel"]},
            {"RoleLevel", lord["RoleLevel"]}, {"Status", striker.status}};
}

/// Two neighbours strike the boss beside the player: one of another alliance, whom the player may challenge, and one
/// of the player's own. What they have taken, the player's damage and the boss's life are one account.
Value& rivals(Game& game) {
    Value& fight = game.hidden["BossFight"];
    if (!fight.has("Rivals")) {
        fight["Rivals"] = Value::list();
        for (const Striker& striker : strikers) fight["Rivals"].push(bossRival(game, striker, 0));
    }
    return fight["Rivals"];
}

std::string allianceOf(Game& game, const Value& rid) {
    return findLord(game, {{"Rid", rid}})["AllianceName"].asText();
}

/// An alliance's power and damage are its strikers' together.
Value allianceRanks(Game& game, const Value& players) {
    Value alliances = Value::list();
    for (const Value& player : players.items()) {
        const std::string name = player["RoleGuid"] == game.role("RoleGuid")
                                     ? (ownAllianceId(game).empty() ? "" : game.data.get("TbAlliance")["Name"].asText())
                                     : allianceOf(game, player["RoleGuid"]);
        if (name.empty()) continue;
        Value* alliance = findRow(alliances, {{"Name", name}});
        if (!alliance) {
            alliances.push({{"Name", name}, {"Power", 0}, {"Damage", 0}});
            alliance = &alliances.editItems().back();
        }
        add((*alliance)["Power"], player["Power"].asNumber());
        add((*alliance)["Damage"], player["Damage"].asNumber());
    }
    return alliances;
}

/// Places by damage, the greatest first.
void rank(Value& entries) {
    std::ranges::stable_sort(entries.editItems(), std::greater{},
                             [](const Value& entry) { return entry["Damage"].asInt64(); });
    int place = 1;
    for (Value& entry : entries.editItems()) entry["Rank"] = place++;
}

void addRankings(Game& game, Value& reply) {
    Value& fight = game.hidden["BossFight"];
    Value entries = Value::list();
    for (const Value& rival : rivals(game).items())
        entries.push(pick(rival, {"RoleGuid", "Name", "MasterId", "Power", "Damage", "Status"}));
    entries.push({{"RoleGuid", game.role("RoleGuid")},
                  {"Name", game.role("NickName")},
                  {"MasterId", game.role("MasterId")},
                  {"Power", fight["Power"].asInt64()},
                  {"Damage", fight["Damage"].asInt64()}});
    rank(entries);
    if (const Value* own = findRow(entries, {{"RoleGuid", game.role("RoleGuid")}})) fight["Rank"] = (*own)["Rank"];
    Value alliances = allianceRanks(game, entries);
    rank(alliances);
    reply["RoleRankList"] = entries;
    reply["AllianceRankList"] = alliances;
}

Value* attackingMarch(Game& game) {
    for (Value& march : game.data["TbFightRecord"].editItems()) {
        if (hasStatus(march, {WORLD_BOSS_ATTACKING})) return &march;
    }
    return nullptr;
}

/// Life and stage: the boss rages once half its life is gone. Returns the life taken, no more than it had.
std::int64_t strikeBoss(Value& boss, std::int64_t damage) {
    const auto before = boss["CurrentHP"].asInt64();
    const auto life = std::max<std::int64_t>(0, before - std::max<std::int64_t>(damage, 0));
    boss["CurrentHP"] = life;
    boss["Stage"] = life * 2 < boss["MaxHP"].asInt64() ? 1 : 0;
    return before - life;
}

const Value& openActivity(Game& game) {
    return game.data.get("TbBossActivity")["1"];
}

/// Sets the start of the next boss and the job that opens it then.
void announceNext(Game& game) {
    const Seconds wait = env("WorldBossComingTime").asInt();
    game.hidden["WorldBoss"]["NextStart"] = game.timeIn(wait);
    game.cancel("worldBossOpens");
    game.schedule(wait, "worldBossOpens");
}

/// The boss that stands, else the one to come.
Value coming(Game& game) {
    const Value& open = openActivity(game);
    if (!open.isAbsent()) return pick(open, {"StartTime", "EndTime"});
    const Value& start = game.hidden.get("WorldBoss")["NextStart"];
    return {{"StartTime", start}, {"EndTime", dateText(dateSeconds(start) + duration)}};
}

/// The boss stands from `start` for its two hours, with `fields` laid over its record.
void openBoss(Game& game, Seconds start, const Value& fields) {
    Value boss{{"Id", 1},
               {"BossName", "血刀魔王"},
               {"PicId", 1},
               {"VillaId", 69},
               {"X", 258},
               {"Y", 365},
               {"MaxHP", life},
               {"CurrentHP", life},
               {"Stage", 0},
               {"Show", 1},
               {"FinalAttackAwardList", ingots(300)},
               {"RoleAwardList", rankAwards()},
               {"AllianceAwardList", rankAwards()}};
    merge(boss, fields);
    // A new boss opens a new account, with what the neighbours have taken since it came.
    game.hidden["BossFight"] = Value::map();
    Value& others = rivals(game);
    const double stood = static_cast<double>(std::max<Seconds>(game.now() - start, 0));
    const double most = static_cast<double>(boss["MaxHP"].asInt64()) * mostTakenBeforePercent / 100;
    double taken = 0;
    for (const Striker& striker : strikers) taken += stood * static_cast<double>(striker.hourly) / 3600;
    const double share = taken > most ? most / taken : 1;
    for (std::size_t i = 0; i < strikers.size(); ++i) {
        const auto damage = static_cast<std::int64_t>(stood * static_cast<double>(strikers[i].hourly) / 3600 * share);
        others.editItems().at(i)["Damage"] = strikeBoss(boss, damage);
    }
    game.cancel("worldBossOpens");
    game.hidden["WorldBoss"].erase("NextStart");
    game.data["TbBossActivity"]["1"] = {
        {"StartTime", dateText(start)}, {"EndTime", dateText(start + duration)}, {"Boss", Value::list({boss})}};
    game.cancel("worldBossEnds");
    game.schedule(game.secondsUntil(game.data["TbBossActivity"]["1"]["EndTime"]), "worldBossEnds");
}

}  // namespace

// A boss that was announced for a moment the world has passed came then: it still stands if its two hours are not
// over, and else the next is announced.
ON_LOAD {
    setDefault(game.data["TbBossActivity"], Value::map());
    if (!game.data.has("TbRole") || !openActivity(game).isAbsent()) return;
    const Value& announced = game.hidden.get("WorldBoss")["NextStart"];
    if (announced.isAbsent() || game.secondsUntil(announced) + duration <= 0) return announceNext(game);
    if (game.secondsUntil(announced) <= 0) openBoss(game, dateSeconds(announced), {});
}

// The arguments are laid over the boss's record.
JOB("worldBossOpens") {
    // The boss comes at the start that was announced, however late the job runs; brought early, it comes now.
    const Value& announced = game.hidden.get("WorldBoss")["NextStart"];
    const Seconds start = announced.isAbsent() ? game.now() : std::min(dateSeconds(announced), game.now());
    openBoss(game, start, request);
    game.push(13002, pick(game.data, {"TbBossActivity"}));
}

JOB("worldBossEnds") {
    game.data["TbBossActivity"].erase("1");
    announceNext(game);
    game.push(13005, {{"ActivityId", 1}});
    for (Value& march : game.data["TbFightRecord"].editItems()) {
        if (!hasStatus(march, {WORLD_BOSS_ATTACKING})) continue;
        turnBack(game, march, WORLD_BOSS_RETURN);
        Value change = pick(march, {"StartTime", "EndTime"});
        merge(change, {{"FightId", march["Id"]}, {"FightStatus", march["Status"]}});
        game.push(13006, change);
    }
}

AFTER(10050) {
    reply["WorldBossStartTime"] = coming(game)["StartTime"];
}

// The events hub: the boss that stands or comes, with a reminder until the player has gone to see it (`Type` 2).
AFTER(11261) {
    Value boss = coming(game);
    if (request["Type"].asInt() == 2) game.hidden["WorldBoss"]["Reminded"] = boss["StartTime"];
    boss["Remind"] = game.hidden.get("WorldBoss")["Reminded"] == boss["StartTime"] ? 0 : 1;
    reply["BossActivity"] = boss;
}

ACTION(12502) {
    const Value boss = requireBoss(game, request["BossId"]);
    for (const auto status : {WORLD_BOSS_MARCH, WORLD_BOSS_ATTACKING, WORLD_BOSS_RETURN, WORLD_BOSS_CALL_BACK}) {
        require(!findRow(game.data["TbFightRecord"], {{"Status", status}}), "无法派遣2支队伍发起进攻");
    }
    Value march{{"Id", game.newId("march")},
                {"Status", WORLD_BOSS_MARCH},
                {"TargetId", boss["Id"]},
                {"TargetX", boss["X"]},
                {"TargetY", boss["Y"]},
                {"StartTime", game.timeIn()},
                {"EndTime", game.timeIn(marchTime)}};
    musterSlots(decoded(request["ArmyEmbattle"]), march, [&](const Value& type) -> Value& {
        return requireRow(game.data["TbDiscipleData"], {{"DiscipleType", type}}, "侍卫不足")["Count"];
    });
    chargeStamina(game, env("WorldBossCostPower").asInt());
    game.data["TbFightRecord"].push(march);
    merge(reply, {{"FightId", march["Id"]}, {"EndTime", march["EndTime"]}});
}

ACTION(12503) {
    Value& march = requireMarch(game, request);
    const bool isDue = game.secondsUntil(march["EndTime"]) <= 0;
    if (isDue && (hasStatus(march, {WORLD_BOSS_RETURN}) || hasStatus(march, {WORLD_BOSS_CALL_BACK}))) {
        merge(reply, {{"Status", DONE}, {"ReturnArmy", disband(game, march)}});
        return;
    }
    if (isDue && game.data.get("TbBossActivity").size() == 0) {
        turnBack(game, march, WORLD_BOSS_RETURN);
    } else if (isDue) {
        march["Status"] = WORLD_BOSS_ATTACKING;
    }
    merge(reply, pick(march, {"Status", "StartTime", "EndTime"}));
}

ACTION(12504) {
    merge(reply, requireBoss(game, request["BossId"]));
    Value& fight = game.hidden["BossFight"];
    setDefault(fight["Damage"], 0);
    addRankings(game, reply);
    merge(reply, pick(fight, {"Damage", "Rank", "LastAttackTime", "LastSkillAttackTime", "LastChallengeRoleTime"}));
}

ACTION(12507) {
    addRankings(game, reply);
}

ACTION(12505) {
    Value& boss = requireBoss(game, request["BossId"]);
    if (boss["CurrentHP"].asInt64() <= 0) refuse("魔王战已结束", 1);
    Value* march = attackingMarch(game);
    require(march != nullptr, "没有部队攻打当前魔王");
    Value& fight = game.hidden["BossFight"];
    const bool isSkill = request["Type"].asInt() == 1;
    const auto intervals = env("WorldBossAttackInterval");
    const char* lastField = isSkill ? "LastSkillAttackTime" : "LastAttackTime";
    const auto interval = intervals.at(isSkill ? 1 : 0).asInt();
    require(!fight.has(lastField) || game.secondsUntil(fight[lastField]) + interval < 0, "攻击冷却中");
    if (isSkill) chargeIngots(game, env("WorldBossSkillAttackNeedGold").asInt());
    const auto power = troopPower(slotsOf((*march)["ArmyTypeList"], (*march)["ArmyNumList"]));
    const int effect = isSkill ? (boss["Stage"].asInt() > 0 ? 3 : 2) : 1;
    const auto damage = strikeBoss(boss, power * (isSkill ? effect : 1));
    add(fight["Damage"], static_cast<double>(damage));
    fight["Power"] = power;
    fight[lastField] = game.timeIn();
    merge(reply, {{"CurrentHP", boss["CurrentHP"]},
                  {"Stage", boss["Stage"]},
                  {lastField, fight[lastField]},
                  {"TotalDamage", fight["Damage"]},
                  {"Damage", damage},
                  {"Effect", effect},
                  {"GameGold", game.role("GameGold")}});
    addRankings(game, reply);
    reply["Rank"] = fight["Rank"];
    if (boss["CurrentHP"].asInt64() == 0) {
        reply["FinalAwardList"] = grantAll(game, boss["FinalAttackAwardList"]);
        game.schedule(1, "worldBossEnds");
    }
}

ACTION(12506) {
    Value& boss = requireBoss(game, request["BossId"]);
    Value* march = attackingMarch(game);
    require(march != nullptr, "没有部队攻打当前魔王");
    Value& rival = requireRow(rivals(game), {{"RoleGuid", request["RoleGuid"]}}, "该城主已离开");
    Value& fight = game.hidden["BossFight"];
    require(!fight.has("LastChallengeRoleTime") ||
                game.secondsUntil(fight["LastChallengeRoleTime"]) + env("WorldBossChallengeRoleInterval").asInt() < 0,
            "挑战冷却中");
    const Value army = slotsOf((*march)["ArmyTypeList"], (*march)["ArmyNumList"]);
    Fighter defender = armyOf(rival, 5);
    defender.name = rival["Name"].asText();
    const FightOutcome outcome = standin::fight(game, lordWith(game, army), defender);
    setTroops(*march, outcome.attacker.survivors);
    fight["LastChallengeRoleTime"] = game.timeIn();
    merge(reply, {{"IsWin", outcome.attackerWon ? 1 : 0},
                  {"FightInitData", outcome.initData},
                  {"RemainPower", troopPower(outcome.attacker.survivors)},
                  {"ArmyTypeList", (*march)["ArmyTypeList"]},
                  {"ArmyNumList", (*march)["ArmyNumList"]},
                  {"BattleShortReport", Value{{"Id", game.newId("bossReport")},
                                              {"TargetName", rival["Name"]},
                                              {"HistoryId", outcome.historyId},
                                              {"IsWinner", outcome.attackerWon ? 1 : 0}}}});
    (void)boss;
    addRankings(game, reply);
}

ACTION(12509) {
    constexpr Seconds daySeconds = 86400;
    reply["BossHistory"] =
        Value::list({{{"Pic", 2},
                      {"Name", "断魂魔君"},
                      {"EndTime", game.timeIn(-2 * daySeconds - 3 * 3600)},
                      {"HighestDamageRoleName", findLord(game, {{"Rid", rivalRid}})["NickName"]},
                      {"FinalAttackRoleName", findLord(game, {{"Rid", allyRid}})["NickName"]},
                      {"HighestDamageAllnName", allianceOf(game, rivalRid)}},
                     {{"Pic", 3}, {"Name", "幽冥鬼母"}, {"EndTime", game.timeIn(-5 * daySeconds - 7 * 3600)}}});
}

// A neighbour at the boss (`Rid`, else the rival) strikes it: the life he takes is his damage, and the boss's life is
// pushed to the client. A last blow ends the boss.
JOB("worldBossRivalStrikes") {
    Value& striker = requireRow(
        rivals(game), {{"RoleGuid", request.get("Rid").isAbsent() ? Value(rivalRid) : request["Rid"]}}, "该城主已离开");
    for (auto& [id, activity] : game.data["TbBossActivity"].editFields()) {
        for (Value& boss : activity["Boss"].editItems()) {
            const auto taken = strikeBoss(boss, request.has("Damage") ? request["Damage"].asInt64() : 250000);
            add(striker["Damage"], static_cast<double>(taken));
            game.push(13001,
                      {{"WorldBossHealth", {{boss["Id"].asText(), Value::list({boss["CurrentHP"], boss["Stage"]})}}}});
            if (taken > 0 && boss["CurrentHP"].asInt64() == 0) game.schedule(1, "worldBossEnds");
        }
    }
}

// A rival lord challenges the player's army at the boss; with `Wins` 1 the army falls.
JOB("worldBossRivalChallenges") {
    Value* march = attackingMarch(game);
    if (!march) return;
    const bool wins = request["Wins"].asInt() == 1;
    if (wins) {
        (*march)["ArmyNumList"] = Value::list({0, 0, 0, 0, 0, 0});
        turnBack(game, *march, WORLD_BOSS_RETURN);
    }
    Value push{
        {"BossId", (*march)["TargetId"]},
        {"ArmyNumList", (*march)["ArmyNumList"]},
        {"ArmyTypeList", (*march)["ArmyTypeList"]},
        {"RemainPower", troopPower(slotsOf((*march)["ArmyTypeList"], (*march)["ArmyNumList"]))},
        {"BattleShortReport", Value{{"Id", game.newId("bossReport")}, {"TargetName", rivals(game).at(0)["Name"]}}}};
    addRankings(game, push);
    game.push(13004, push);
}

ACTION(12508) {
    Value& march = requireMarch(game, request);
    require(hasStatus(march, {WORLD_BOSS_ATTACKING}), "部队不在魔王战场");
    turnBack(game, march, WORLD_BOSS_CALL_BACK);
    merge(reply, pick(march, {"Status", "StartTime", "EndTime"}));
}
