// A world boss, and the player's march to it and back. None stands until `job worldBossOpens`.
#include "core/enums/goods.h"
#include "core/enums/march.h"
#include "standin/actions.h"
#include "standin/marches.h"
#include "standin/muster.h"

using namespace standin;
using enum enums::fightStatus;

namespace {

constexpr Seconds duration = 2 * 3600;
constexpr Seconds marchTime = 60;
constexpr int life = 5'000'000;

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

void addRankings(Value& reply) {
    reply["RoleRankList"] = Value::list();
    reply["AllianceRankList"] = Value::list();
}

}  // namespace

ON_LOAD {
    setDefault(game.data["TbBossActivity"], Value::map());
}

// The arguments are laid over the boss's record.
JOB("worldBossOpens") {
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
    merge(boss, request);
    game.data["TbBossActivity"]["1"] = {
        {"StartTime", game.timeIn()}, {"EndTime", game.timeIn(duration)}, {"Boss", Value::list({boss})}};
    game.push(13002, pick(game.data, {"TbBossActivity"}));
    game.cancel("worldBossEnds");
    game.schedule(duration, "worldBossEnds");
}

JOB("worldBossEnds") {
    game.data["TbBossActivity"].erase("1");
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
    reply["WorldBossStartTime"] = game.data.get("TbBossActivity")["1"]["StartTime"];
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
    merge(reply, {{"Damage", 0}, {"Rank", 0}});
    addRankings(reply);
}

ACTION(12507) {
    addRankings(reply);
}

ACTION(12508) {
    Value& march = requireMarch(game, request);
    require(hasStatus(march, {WORLD_BOSS_ATTACKING}), "部队不在魔王战场");
    turnBack(game, march, WORLD_BOSS_CALL_BACK);
    merge(reply, pick(march, {"Status", "StartTime", "EndTime"}));
}
