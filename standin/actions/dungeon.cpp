// One small dungeon, as far as sending spies and armies inside it.
#include <cmath>

#include "core/enums/march.h"
#include "standin/actions.h"
#include "standin/muster.h"

using namespace standin;

namespace {

constexpr Seconds timeLimit = 1800;

Value stronghold(const char* id, const char* name, int x, int y, const Value& troops) {
    Value npc{{"Id", id},   {"Name", name},   {"X", x},       {"Y", y},
              {"Level", 5}, {"ImageType", 1}, {"ImageId", 3}, {"DiscipleData", troops}};
    for (const auto& [type, number] : troops.fields()) add(npc["DiscipleNum"], number.asNumber());
    return npc;
}

Value newInstance(Game& game) {
    Value own = stronghold("own", "营地", 8, 9, {{"1", 1000}, {"3", 1000}});
    own["Leadership"] = 500;
    const Value enemy = stronghold("enemy-1", "黑风寨", 12, 9, {{"1001", 600}});
    const Value ally = stronghold("friend-1", "义军营", 8, 12, {{"2", 300}});
    return {{"DungeonId", game.newId("dungeon")},
            {"MapStyle", 1},
            {"DungeonStartTime", game.timeIn()},
            {"DungeonEndTime", game.timeIn(timeLimit)},
            {"OutArmyNum", 2},
            {"WinCdt", {{"Condition", {{"KillArmyNum", enemy["DiscipleNum"]}}}}},
            {"FriendArmyTotalNum", own["DiscipleNum"].asInt() + ally["DiscipleNum"].asInt()},
            {"EnemyArmyTotalNum", enemy["DiscipleNum"]},
            {"SelfNpcData", own},
            {"NpcData", Value::list({enemy})},
            {"FriendNpcData", Value::list({ally})}};
}

Value& requireInstance(Game& game) {
    require(game.hidden.has("Dungeon"), "副本未开启");
    return game.hidden["Dungeon"];
}

/// A march from the own stronghold to the request's target, timed by two settings.
Value setOut(Game& game, const Value& request, const char* baseTime, const char* timePerTile) {
    Value& instance = requireInstance(game);
    const auto marchesOut = instance["FightRecordList"].size() + instance["SpyRecordList"].size();
    require(std::cmp_less(marchesOut, instance["OutArmyNum"].asInt()), "出征队列已满");
    const Value& own = instance["SelfNpcData"];
    const Value& target = requireRow(instance["NpcData"], {{"Id", request["NpcId"]}}, "目标不存在");
    const double tiles =
        std::hypot(target["X"].asNumber() - own["X"].asNumber(), target["Y"].asNumber() - own["Y"].asNumber());
    const auto span = static_cast<Seconds>(std::ceil(env(baseTime).asNumber() + tiles * env(timePerTile).asNumber()));
    return {{"Id", game.newId("march")},
            {"TargetX", target["X"]},
            {"TargetY", target["Y"]},
            {"StartTime", game.timeIn()},
            {"EndTime", game.timeIn(span)}};
}

}  // namespace

ON_LOAD {
    setDefault(game.data["DungeonList"],
               Value::list({{{"CfgId", 1}, {"FortId", 1}, {"Desc", "攻破黑风寨，剿灭寨中匪众。"}}}));
}

ACTION(11301) {
    Value& entry = requireRow(game.data["DungeonList"], {{"CfgId", request["DungeonCfgId"]}}, "副本不存在");
    require(!game.hidden.has("Dungeon"), "已有副本正在进行");
    game.hidden["Dungeon"] = newInstance(game);
    entry["DungeonId"] = game.hidden["Dungeon"]["DungeonId"];
    merge(reply, game.hidden["Dungeon"]);
}

ACTION(11302) {
    require(matches(requireInstance(game), pick(request, {"DungeonId"})), "副本未开启");
    merge(reply, requireInstance(game));
}

ACTION(11306) {
    reply["DiscipleData"] =
        requireRow(requireInstance(game)["FriendNpcData"], {{"Id", request["NpcId"]}})["DiscipleData"];
}

ACTION(11311) {
    Value spy = setOut(game, request, "DungeonSpyMoveTimeBaseNpc", "DungeonSpyMoveUnitTimeNpc");
    spy["Status"] = enums::fightStatus::DUNGEON_GO_SPY;
    requireInstance(game)["SpyRecordList"].push(spy);
    merge(reply, {{"SpyRecordId", spy["Id"]}, {"EndTime", spy["EndTime"]}});
}

ACTION(11312) {
    Value march = setOut(game, request, "DungeonMoveTimeBaseNpc", "DungeonMoveUnitTimeNpc");
    march["Status"] = enums::fightStatus::DUNGEON_MARCH_NPC;
    musterSlots(decoded(request["ArmyEmbattle"]), march, [&](const Value& type) -> Value& {
        return requireInstance(game)["SelfNpcData"]["DiscipleData"][type.asText()];
    });
    requireInstance(game)["FightRecordList"].push(march);
    merge(reply, {{"FightId", march["Id"]}, {"EndTime", march["EndTime"]}, {"ResponseId", 0}});
}
