// Stored battles, and the attacks that are decided as soon as they are ordered.
#include "core/enums/goods.h"
#include "standin/actions.h"
#include "standin/troops.h"

using namespace standin;

namespace {

constexpr int mysteryExpPerLevel = 10;

}  // namespace

ACTION(19901) {
    const Value& battle = requireRow(game.hidden["Battles"], {{"HistoryId", request["HistoryId"]}}, "战斗记录已过期");
    merge(reply, battle["InitData"]);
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
