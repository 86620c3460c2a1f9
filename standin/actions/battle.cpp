// Stored battles, and the attacks that are decided as soon as they are ordered.
#include <algorithm>

#include "core/enums/goods.h"
#include "standin/actions.h"
#include "standin/troops.h"

using namespace standin;

namespace {

constexpr int trialsWoundedPercent = 80;
constexpr int mysteryExpPerLevel = 10;

/// The lord with the troops of a request, which must be at home.
Fighter attackerOf(Game& game, const Value& embattle) {
    Fighter lord = lordWith(game, embattle);
    require(lord.armys.size() > 0, "请先部署侍卫");
    for (const Value& slot : lord.armys.items()) {
        const Value& guards = requireRow(game.data["TbDiscipleData"], {{"DiscipleType", slot["type"]}}, "侍卫不足");
        require(slot["num"].asInt64() > 0 && slot["num"].asInt64() <= guards["Count"].asInt64(), "侍卫不足");
    }
    return lord;
}

/// Takes the losses from the guards at home, and returns those of them that reach the hospital.
Value takeTrialsLosses(Game& game, const Value& losses) {
    Value wounded = Value::map();
    for (const auto& [type, lost] : losses.fields()) {
        Value& guards = requireRow(game.data["TbDiscipleData"], {{"DiscipleType", type}});
        wounded[type] = lost.asInt64() * trialsWoundedPercent / 100;
        add(guards["Count"], -lost.asNumber());
        add(guards["Total"], -lost.asNumber());
        add(guards["RepairCount"], wounded[type].asNumber());
    }
    return wounded;
}

int starsFor(double survivingShare) {
    return survivingShare >= 0.9 ? 3 : survivingShare >= 0.6 ? 2 : 1;
}

void regainChallenges(Game& game) {
    const Seconds step = env("TrainChallengeAddTime").asInt();
    const Seconds since = -game.secondsUntil(game.role("LastUseTrainTime"));
    const Seconds missing = env("MaxTrainChallengeTimes").asInt() - game.role("CurrentTrain").asInt();
    const Seconds regained = std::max<Seconds>(0, std::min(missing, (since - 1) / step));
    add(game.role("CurrentTrain"), regained);
    game.role("LastUseTrainTime") = game.timeIn(regained >= missing ? 0 : regained * step - since);
}

}  // namespace

ACTION(19901) {
    const Value& battle = requireRow(game.hidden["Battles"], {{"HistoryId", request["HistoryId"]}}, "战斗记录已过期");
    merge(reply, battle["InitData"]);
}

// A section of the trials. Only a win uses up a challenge.
ACTION(10951) {
    const Value& section =
        tableRow("TcTrainSection", {{"ChapterId", request["Chapter"]}, {"SectionId", request["Section"]}});
    regainChallenges(game);
    require(game.role("CurrentTrain").asInt() > 0, "挑战次数不足");
    const Fighter lord = attackerOf(game, request["ArmyInfo"]);
    const auto outcome = fight(game, lord,
                               {.armys = slotsOf(section["DiscipleType"], section["DiscipleNum"]),
                                .name = section["TrainName"].asText(),
                                .level = section["ChapterId"].asInt(),
                                .rank = section["Rank"]});
    reply["BattleId"] = outcome.historyId;
    reply["Result"] = {{"HurtStat", takeTrialsLosses(game, outcome.attacker.losses)},
                       {"dead_stat", {{"A", outcome.defender.losses}, {"B", outcome.attacker.losses}}},
                       {"result", {{"winner", outcome.attackerWon ? "B" : "A"}}}};
    if (!outcome.attackerWon) return;

    add(game.role("CurrentTrain"), -1);
    reply["Star"] = starsFor(1.0 * headCount(outcome.attacker.survivors) / headCount(lord.armys));
    Value& best = game.data["TbTrainStatus"][request["Chapter"].asText()][request["Section"].asText()];
    best = std::max(best.asInt(), reply["Star"].asInt());
    Value drops = Value::list();
    for (const Value& group : section["AwardList"].items()) drops.push(group.at(0));
    reply["Award"] = grantAll(game, drops);
}

// A chapter of the mystery realm. Its guardians stay as worn down as the last attack has left them.
ACTION(11722) {
    const Value& row = tableRow("TcAllnMystery", {{"Id", request["ChapterId"]}});
    Value& guardians = game.hidden["MysteryGuardians"][request["ChapterId"].asText()];
    setDefault(guardians, slotsOf(decoded(row["DiscipleType"]), decoded(row["DiscipleNum"])));
    require(headCount(guardians) > 0, "该关卡已通关");
    const Fighter defender{.armys = guardians, .name = row["Name"].asText(), .level = row["Level"].asInt()};
    const auto outcome = fight(game, attackerOf(game, request["ArmyEmbattle"]), defender);

    Value left(Value::List(6, Value::list({0, 0})));
    for (const Value& slot : outcome.defender.survivors.items()) {
        left.editItems().at(slot["pos"].asInt() - 1) = Value::list({slot["type"], slot["num"]});
    }
    game.hidden["MysteryGuardians"][request["ChapterId"].asText()] = outcome.defender.survivors;
    const int exp = mysteryExpPerLevel * row["Level"].asInt();
    grant(game, static_cast<int>(enums::goodsType::EXP), 0, exp);
    merge(reply, {{"winner", outcome.attackerWon},
                  {"FightInitData", outcome.initData},
                  {"AwardsList", grantAll(game, row[outcome.attackerWon ? "WinnerReward" : "FightReward"])},
                  {"exp", exp},
                  {"DiscipleData", left}});
}
